// The sheet korvel-export draws on: the paper named or measured by --paper, else the default
// printer's paper as the desktop program finds it, else the locale's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/design.h"
#include "platform/draw/device_pages.h"
#include "units/distance.h"

// The largest sheet a PDF can carry, 200 inches a side.
inline constexpr Distance kLargestSheet = 5080000;

// A device page's key or name, a standard paper's name, or "WIDTH x HEIGHT": two lengths as the
// dialogs read one ("210mm", "8.5 in"), or whole pixels ("1404px") when `dotsPerInch` is the PNG
// image's resolution (0 for a file of another kind), turned into the micrometres that give back
// those pixels. A number without a unit takes the other's ("8.5 x 11 in"); with a unit on neither,
// `givenUnit` (the one --unit names), or none at all: a bare "1404x1872" may be meant in pixels as
// well as in millimetres. Nothing for other text or a side of 0 or beyond kLargestSheet, with the
// reason in `why`.
std::optional<PaperSize> PaperFromText(const std::string& text, std::optional<UnitCode> givenUnit,
                                       int dotsPerInch, std::string& why);

// A device's screen as a sheet, portrait, in the micrometres that give back its pixels at its
// resolution.
PaperSize DevicePaperSize(const DevicePage& device);

// The resolution of the device's screen that `paper` names, else `otherwise`: a PNG image of a
// device page is made at the device's own, so that it has exactly the screen's pixels.
int DeviceResolution(const std::optional<std::string>& paper, int otherwise);

// The default printer's paper and orientation as the print system gives them within its
// bound; where it names no size, the system's paper, and a line added to `notes` says so when
// the print server did not answer, and another when the system's paper is named by a name
// that names none.
PaperSize DefaultPrinterPaper(std::vector<std::string>& notes);

// The sheet on its side: the longer edge across.
void TurnToLandscape(PaperSize& page);
