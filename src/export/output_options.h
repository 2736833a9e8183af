// The file korvel-export writes, as its command line gives it: the kind of file (from --format or
// the output's name), the pages of a PDF and the resolution of a PNG image.
#pragma once

#include <string>

#include "export/arguments.h"
#include "platform/draw/page_file.h"

// Sets the format, pages and dots per inch of `setup` from `line`. False, with the one-line
// reason in `error`, for a kind of file that cannot be told or does not match the output's name,
// or pages or a resolution out of range or given to a kind of file that has none.
bool ReadOutputOptions(const ExportArguments& line, PageFileSetup& setup, std::string& error);
