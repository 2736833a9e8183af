// One run of korvel-export: the command line read, the design and the sheet worked out, and the
// file written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/design.h"
#include "platform/draw/page_file.h"

// Exit statuses: the file was written; it could not be; the command line was wrong.
inline constexpr int kExportDone = 0;
inline constexpr int kExportWriteFailed = 1;
inline constexpr int kExportBadInput = 2;

// What is to be written: the file, the design and the sheet, once every option is accepted.
struct ExportJob {
    std::string output;                      // empty when only a design file is written
    std::optional<std::string> savedDesign;  // --save-design: the design file to write
    PageFileSetup file;
    ManuscriptDesign design;
    PaperSize page;
    bool calibrationPage = false;  // drawn in place of the design, which is then not checked
    // What the run says about the page once it is written, one line each: what was read or
    // worked out otherwise than given, and the warning of lines below the margin.
    std::vector<std::string> notes;
};

// Reads the command line, the settings and the printer's paper into `job`. Returns the status
// to exit with when nothing is to be written (help, version, bad input), after adding what is
// to be said to `out` or `err`: a refusal is its one line. Notes wait in `job.notes`.
std::optional<int> PrepareExport(const std::vector<std::string>& arguments, ExportJob& job,
                                 std::string& out, std::string& err);

// Writes the job's design file and its page file, then its notes to `err`; only the reason goes
// to `err` when a file cannot be written, and the page file is not written after a design file
// that could not be.
int WriteExport(const ExportJob& job, std::string& err);

// Runs korvel-export on `arguments` (without the program's own path). Help and version are added
// to `out`, every message, one line each, to `err`, for the caller to write to standard output
// and error: all is said just before the run ends, so nothing waits for a stream. Returns the
// exit status.
int RunExport(const std::vector<std::string>& arguments, std::string& out, std::string& err);
