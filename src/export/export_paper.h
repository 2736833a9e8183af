// The sheet korvel-export draws on: the paper named or measured by --paper, else the default
// printer's paper as the desktop program finds it, else the locale's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/design.h"
#include "units/distance.h"

// The largest sheet a PDF can carry, 200 inches a side.
inline constexpr Distance kLargestSheet = 5080000;

// A standard paper's name, or "WIDTH x HEIGHT": two lengths as the dialogs read one ("210mm",
// "8.5 in"), or whole pixels ("1404px") when `dotsPerInch` is the PNG image's resolution (0 for
// a file of another kind), turned into the micrometres that give back those pixels. A number
// without a unit takes the other's ("8.5 x 11 in"); with a unit on neither, `givenUnit` (the
// one --unit names), or none at all: a bare "1404x1872" may be meant in pixels as well as in
// millimetres. Nothing for other text or a side of 0 or beyond kLargestSheet, with the reason
// in `why`.
std::optional<PaperSize> PaperFromText(const std::string& text, std::optional<UnitCode> givenUnit,
                                       int dotsPerInch, std::string& why);

// The default printer's paper and orientation as the print system gives them within its
// bound; where it names no size, the system's paper, and a line added to `notes` says so when
// the print server did not answer, and another when the system's paper is named by a name
// that names none.
PaperSize DefaultPrinterPaper(std::vector<std::string>& notes);

// The sheet on its side: the longer edge across.
void TurnToLandscape(PaperSize& page);
