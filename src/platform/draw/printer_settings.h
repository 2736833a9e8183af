// The classic printer-settings record of a sheet, and the locale's default paper as one.
#pragma once

#include <cstdint>
#include <string>

// Lengths in tenths of a millimetre, as the paper's portrait dimensions.
struct DevMode {
    std::uint32_t dmFields = 0;
    std::int16_t dmOrientation = 1;
    std::int16_t dmPaperSize = 0;
    std::int16_t dmPaperLength = 0;
    std::int16_t dmPaperWidth = 0;
    std::int16_t dmCopies = 1;
};

// The settings of the locale's default paper (A4, or Letter where the locale measures in
// inches), portrait.
DevMode LocaleDefaultSetup();
// That paper's short name: "A4" or "Letter".
std::string LocaleDefaultPaperName();
