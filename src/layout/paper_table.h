// Paper codes of the printer settings with the sizes they stand for.
#pragma once

#include <array>
#include <cstdint>

#include "layout/design.h"

struct PaperEntry {
    std::int32_t Code = 0;
    Distance Width = 0;
    Distance Height = 0;
};

// Ends with a row of zeros; codes 24 to 26 are not in it, and 28 stands after 30.
extern const std::array<PaperEntry, 39> PaperTable;

// The first row whose code is `code`, or null when the table lacks it (0 is never found).
const PaperEntry* FindPaper(std::int32_t code);
