// The classic printer-settings record of a sheet, and the system's default paper as one.
#pragma once

#include <cstdint>
#include <optional>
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

// A paper the paper library is told to use (PAPERSIZE, else the papersize file) that names no
// paper: the name as given and where it was given. The system's paper is then the locale's.
struct UnknownSystemPaper {
    std::string name;
    std::string source;  // "PAPERSIZE", or the papersize file's path
};
std::optional<UnknownSystemPaper> FindUnknownSystemPaper();
