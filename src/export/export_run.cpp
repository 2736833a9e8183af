// korvel-export's run: nothing is written until every option has been read and accepted.
#include "export/export_run.h"

#include <optional>

#include "drawing/calibration_page.h"
#include "drawing/staff_paper.h"
#include "export/arguments.h"
#include "export/design_and_paper.h"
#include "export/design_options.h"
#include "export/export_text.h"
#include "export/output_options.h"
#include "layout/clef_message.h"
#include "layout/page_text_check.h"
#include "layout/page_text_marks.h"
#include "layout/stave_geometry.h"
#include "platform/core/program_identity.h"
#include "platform/core/shown_text.h"
#include "platform/core/string_table.h"
#include "platform/draw/page_file.h"
#include "resources/ids.h"

namespace {

constexpr char kProgram[] = "korvel-export";

// Every refusal is one line, whatever bytes the arguments it repeats hold.
int BadInput(std::string& err, const std::string& error) {
    err += std::string(kProgram) + ": " + EscapeControlBytes(error) + "\n";
    return kExportBadInput;
}

int CannotWrite(std::string& err, const std::string& where, const std::string& failure) {
    err += std::string(kProgram) + ": " +
           ExportText(TRANSLATABLE("korvel-export", "cannot write \"%1\": %2"),
                      {EscapeControlBytes(where), EscapeControlBytes(failure)}) +
           "\n";
    return kExportWriteFailed;
}

// Writes the page file of `job`; only the reason goes to `err` when it cannot be written.
int WritePages(const ExportJob& job, std::string& err) {
    const int pages = job.file.pages;
    // Pages that differ (by their numbers, or a title on the first alone) share all but that.
    const bool differ = !job.calibrationPage && PagesDiffer(job.design, pages);
    const std::optional<std::string> failure = WritePageFile(
        job.output, job.file,
        [&](TDC& dc) {
            if (job.calibrationPage) {
                DrawCalibrationPage(dc, job.page);
                return;
            }
            DrawStaveLines(dc, job.design, job.page, {0, pages},
                           differ ? PageTextPart::Shared : PageTextPart::All);
        },
        differ ? OwnPageDrawer([&](TDC& dc, int page) {
            DrawPageText(dc, job.design, job.page, {page, pages}, PageTextPart::Own);
        })
               : OwnPageDrawer{});
    if (failure) {
        const std::string where = job.output == "-"
                                      ? ExportText(TRANSLATABLE("korvel-export", "standard output"))
                                      : job.output;
        return CannotWrite(err, where, *failure);
    }
    return kExportDone;
}

// The command line's edits and Fill page calculations on the stored design of `job`, checked on
// its sheet: nothing when the design can be drawn, else the status to exit with.
std::optional<int> EditStoredDesign(const ExportArguments& line, UnitCode unit, ExportJob& job,
                                    std::string& err) {
    std::string error;
    const ManuscriptDesign stored = job.design;
    if (!ApplyDesignEdits(line.designEdits, unit, job.design, error) ||
        !ApplyFills(line.fills, job.page, unit, job.design, job.notes, error) ||
        !SpacingChangeIsSound(stored, job.design, unit, error)) {
        return BadInput(err, error);
    }
    if (!JoinFitsGroups(job.design.Style)) {
        return BadInput(err, "--join " + std::string(JoinWord(job.design.Style.Join)) + ": " +
                                 LoadResourceString(IDS_GROUPS_JOIN));
    }
    if (const std::string note = ClefsLeftOutNote(job.design.Style); !note.empty()) {
        job.notes.push_back(note);
    }
    const PageTextProblem text = CheckPageText(job.design, job.page, job.file.pages);
    if (text != PageTextProblem::None) {
        return BadInput(err, PageTextMessage(text));
    }
    if (!StavesFitPage(job.page, job.design)) {
        // Lines below the bottom margin still make a page; margins that meet make none.
        if (CheckPageFit(job.page, job.design) == PageFit::MarginsMeet) {
            return BadInput(err, LoadResourceString(IDS_MARGINS_MEET));
        }
        job.notes.push_back(ExportText(TRANSLATABLE("korvel-export", "warning: %1"),
                                       {LoadResourceString(IDS_BELOW_MARGIN)}));
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> PrepareExport(const std::vector<std::string>& arguments, ExportJob& job,
                                 std::string& out, std::string& err) {
    ExportArguments line;
    std::string error;
    if (!ReadExportArguments(arguments, line, error)) {
        return BadInput(err, error);
    }
    if (line.help) {
        out += ExportUsageText();
        return kExportDone;
    }
    if (line.version) {
        out += std::string(kProgram) + " " + RunningProgram().version + "\n";
        return kExportDone;
    }
    UnitCode unit = kMillimetreUnit;
    const bool pageFile = !line.output.empty();
    if ((pageFile && !ReadOutputOptions(line, job.file, error)) ||
        !ReadStoredDesign(line, job.design, unit, job.notes, error) ||
        !ReadSheet(line, unit, job.file, job.page, job.notes, error)) {
        return BadInput(err, error);
    }
    job.calibrationPage = line.calibrationPage;
    if (job.calibrationPage) {
        // The page shows no design: what the design would refuse or warn of says nothing here.
        job.notes.clear();
    } else if (const std::optional<int> status = EditStoredDesign(line, unit, job, err)) {
        return status;
    }
    job.output = line.output;
    job.savedDesign = line.saveDesign;
    job.file.width = job.page.Width;
    job.file.height = job.page.Height;
    job.file.title =
        job.calibrationPage ? CalibrationPageTitle() : LoadResourceString(IDS_PRINTOUT_TITLE);
    // The program's name and version, as a PDF file printed by the desktop program has them.
    job.file.creator = RunningProgram().displayName + " " + RunningProgram().version;
    return std::nullopt;
}

int WriteExport(const ExportJob& job, std::string& err) {
    if (job.savedDesign) {
        if (const std::optional<std::string> failure =
                SaveDesignFile(*job.savedDesign, job.design)) {
            return CannotWrite(err, *job.savedDesign, *failure);
        }
    }
    if (!job.output.empty()) {
        if (const int status = WritePages(job, err); status != kExportDone) {
            return status;
        }
    }
    // Said once the files are there, so that a run that writes nothing gives only its one line.
    for (const std::string& note : job.notes) {
        err += std::string(kProgram) + ": " + EscapeControlBytes(note) + "\n";
    }
    return kExportDone;
}

int RunExport(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
    ExportJob job;
    if (const std::optional<int> status = PrepareExport(arguments, job, out, err)) {
        return *status;
    }
    return WriteExport(job, err);
}
