// The classic printer-settings record of a sheet, and the system's default paper as one.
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

// The settings of the system's default paper (the paper library's choice, else the locale's
// LC_PAPER, else A4), portrait.
DevMode LocaleDefaultSetup();
// That paper's short name: "A4", "Letter"...
std::string LocaleDefaultPaperName();
