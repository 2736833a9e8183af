// The standard papers by name and size, and the paper a size stands for: a table of our own that
// needs no window toolkit, exact to the micrometre and to the point as the toolkit's own.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "printer_settings.h"

// The unit a paper is defined in: its size is whole in it.
enum class PaperUnit { Millimetre, Inch };

struct StandardPaper {
    int toolkitId;           // QPageSize::PageSizeId
    const char* key;         // "A4", "Letter", "ISOB5"...
    const char* name;        // "A4", "Letter / ANSI A", "B5"...
    std::int16_t paperCode;  // the classic paper code, 0 for none
    std::int32_t width;      // portrait, in micrometres
    std::int32_t height;
    std::int32_t widthPoints;  // in whole points, as the toolkit matches sizes
    std::int32_t heightPoints;
    PaperUnit unit;
};

std::span<const StandardPaper> StandardPaperTable();

// A sheet's paper: a standard one, or a size of its own.
struct SheetPaper {
    const StandardPaper* standard = nullptr;  // null for a size of its own
    std::int32_t width = 0;                   // portrait, in micrometres
    std::int32_t height = 0;

    // "A4", or for a size of its own "Custom.211.3x299mm".
    std::string Key() const;
};

// The standard paper the size of `width` by `height` micrometres stands for, as the toolkit
// matches it: a paper defined in millimetres of exactly that size, else one whose size in whole
// points is the same, else one within 3 points (about a millimetre) each way, the first in the
// table's order; else a paper of that size of its own.
SheetPaper PaperOfSize(std::int32_t width, std::int32_t height);

// The standard paper `paper`.
SheetPaper StandardSheet(const StandardPaper& paper);

// The classic code of a paper of a size of its own.
inline constexpr std::int16_t kOwnSizePaperCode = 256;

// The settings a printer shows for `paper`, portrait, with its code and its size.
DevMode PortraitSetup(const SheetPaper& paper);
