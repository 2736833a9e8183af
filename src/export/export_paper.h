// The sheet korvel-export draws on: the paper named or measured by --paper, else the default
// printer's paper as the desktop program finds it, else the locale's.
#pragma once

#include <optional>
#include <string>

#include "layout/design.h"
#include "units/distance.h"

// The largest sheet a PDF can carry, 200 inches a side.
inline constexpr Distance kLargestSheet = 5080000;

// A standard paper's name, or "WIDTH x HEIGHT" with each length read as the dialogs read one
// (a bare number in `unit`); nothing for any other text or a side of 0 or beyond kLargestSheet.
std::optional<PaperSize> PaperFromText(const std::string& text, UnitCode unit);

// The default printer's paper and orientation as the print system gives them within its
// bound; where it names no size, the locale's paper, and `note` says so when the print server
// did not answer.
PaperSize DefaultPrinterPaper(std::string& note);

// The sheet on its side: the longer edge across.
void TurnToLandscape(PaperSize& page);
