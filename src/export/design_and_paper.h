// What korvel-export draws and on what: the design stored by the desktop program (or the file
// --settings or --design names) in the unit it keeps or --unit gives, and the sheet --paper
// names or the default printer has; and the design file --save-design writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/arguments.h"
#include "layout/design.h"
#include "platform/draw/page_file.h"
#include "units/distance.h"

// Reads the stored design into `design` and its unit into `unit` (left as it is when none is
// stored), then --unit over it. What of the stored design is drawn otherwise than stored is
// added to `notes`. False, with the one-line reason in `error`, for a settings file that is there
// but cannot be read, a --settings file that is not there, or a unit --unit does not name.
bool ReadStoredDesign(const ExportArguments& line, ManuscriptDesign& design, UnitCode& unit,
                      std::vector<std::string>& notes, std::string& error);

// Saves `design` as the design file `fileName` (--save-design): nothing when it is saved, else
// the reason it is not. A file there that is not a design is left as it is.
std::optional<std::string> SaveDesignFile(const std::string& fileName,
                                          const ManuscriptDesign& design);

// Reads the sheet into `page`: --paper (bare numbers in `unit` only when --unit is given, pixels
// at the resolution of `setup` when it is a PNG image), else the default printer's paper, turned
// on its side for --landscape. False, with the one-line reason in `error`, for a paper not read
// or a PNG image larger than korvel-export makes.
bool ReadSheet(const ExportArguments& line, UnitCode unit, const PageFileSetup& setup,
               PaperSize& page, std::vector<std::string>& notes, std::string& error);
