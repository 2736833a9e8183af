// korvel-export's run: nothing is written until every option has been read and accepted.
#include "export/export_run.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "drawing/staff_paper.h"
#include "export/arguments.h"
#include "export/design_options.h"
#include "export/export_paper.h"
#include "export/stored_value_notes.h"
#include "layout/stave_geometry.h"
#include "platform/core/lower_case.h"
#include "platform/core/number_at_start.h"
#include "platform/core/profile.h"
#include "platform/core/program_identity.h"
#include "platform/core/shown_text.h"
#include "platform/core/string_table.h"
#include "platform/draw/page_file.h"
#include "resources/ids.h"
#include "resources/program_paths.h"
#include "settings/settings_file.h"

namespace {

constexpr char kProgram[] = "korvel-export";
constexpr int kMostPages = 1000;
constexpr int kFewestDots = 50;
constexpr int kMostDots = 1200;
constexpr int kDefaultDots = 300;
constexpr std::int64_t kMostImagePixels = 200'000'000;

std::optional<PageFileFormat> FormatNamed(const std::string& name) {
    const std::string lower = LowerCase(name);
    if (lower == "pdf") {
        return PageFileFormat::Pdf;
    }
    if (lower == "svg") {
        return PageFileFormat::Svg;
    }
    if (lower == "png") {
        return PageFileFormat::Png;
    }
    return std::nullopt;
}

std::string Extension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    return path.substr(dot + 1);
}

// A whole number from `lowest` to `highest`: digits only, at most nine of them.
std::optional<int> WholeNumber(const std::string& text, int lowest, int highest) {
    const NumberAtStart number = ReadNumberAtStart(text, {.signs = ""});
    if (number.digits == 0 || number.digits > 9 || number.end != text.size() ||
        number.Value() < lowest || number.Value() > highest) {
        return std::nullopt;
    }
    return static_cast<int>(number.magnitude);
}

// Where the design is read: the file given, whatever kind of file it is (a pipe, /dev/stdin),
// else the desktop program's settings file, found beside this program or in the configuration
// folder (over the system-wide one) as the desktop program finds it.
SettingsFile OpenSettings(const ExportArguments& line) {
    return line.settingsFile ? SettingsFile::AtPath(*line.settingsFile)
                             : SettingsFile(ProgramDirectory, kSettingsFileName);
}

class Preparation {
  public:
    Preparation(ExportJob& job, std::ostream& out, std::ostream& err)
        : Setup(job.file),
          Design(job.design),
          Page(job.page),
          Notes(job.notes),
          Out(out),
          Err(err) {}

    std::optional<int> operator()(const std::vector<std::string>& arguments, std::string& output) {
        std::string error;
        if (!ReadExportArguments(arguments, Line, error)) {
            return BadInput(error);
        }
        if (Line.help) {
            Out << ExportUsageText();
            return kExportDone;
        }
        if (Line.version) {
            Out << kProgram << " " << RunningProgram().version << "\n";
            return kExportDone;
        }
        if (!ReadOutput(error) || !ReadDesign(error) || !ReadPaper(error)) {
            return BadInput(error);
        }
        const ManuscriptDesign stored = Design;
        if (!ApplyDesignEdits(Line.designEdits, Unit, Design, error) ||
            !ApplyFills(Line.fills, Page, Unit, Design, Notes, error) ||
            !SpacingChangeIsSound(stored, Design, Unit, error)) {
            return BadInput(error);
        }
        if (!StavesFitPage(Page, Design)) {
            // Lines below the bottom margin still make a page; margins that meet make none.
            if (CheckPageFit(Page, Design) == PageFit::MarginsMeet) {
                return BadInput(LoadResourceString(IDS_MARGINS_MEET));
            }
            Notes.push_back("warning: " + LoadResourceString(IDS_BELOW_MARGIN));
        }
        output = Line.output;
        Setup.width = Page.Width;
        Setup.height = Page.Height;
        Setup.title = LoadResourceString(IDS_PRINTOUT_TITLE);
        // The program's name and version, as a PDF file printed by the desktop program has them.
        Setup.creator = RunningProgram().displayName + " " + RunningProgram().version;
        return std::nullopt;
    }

  private:
    // Every refusal is one line, whatever bytes the arguments it repeats hold.
    int BadInput(const std::string& error) {
        Err << kProgram << ": " << EscapeControlBytes(error) << "\n";
        return kExportBadInput;
    }

    bool ReadOutput(std::string& error) {
        // Standard output has no name to tell the kind of file by.
        const std::optional<PageFileFormat> byName =
            FormatNamed(Line.output == "-" ? std::string() : Extension(Line.output));
        if (Line.format) {
            const std::optional<PageFileFormat> asked = FormatNamed(*Line.format);
            if (!asked) {
                error = "--format \"" + *Line.format + "\": accepts pdf, svg or png";
                return false;
            }
            if (byName.has_value() && byName != asked) {
                error = "--format " + LowerCase(*Line.format) + " does not match the output \"" +
                        Line.output + "\"";
                return false;
            }
            Setup.format = *asked;
        } else if (byName) {
            Setup.format = *byName;
        } else {
            error = Line.output == "-"
                        ? "writing to standard output (-) needs --format pdf, svg or png"
                        : "cannot tell the kind of file from \"" + Line.output +
                              "\": name it .pdf, .svg or .png, or give --format";
            return false;
        }
        if (Line.pages) {
            const std::optional<int> pages = WholeNumber(*Line.pages, 1, kMostPages);
            if (!pages) {
                error = "--pages \"" + *Line.pages + "\": accepts a whole number from 1 to " +
                        std::to_string(kMostPages);
                return false;
            }
            if (*pages > 1 && Setup.format != PageFileFormat::Pdf) {
                error = "--pages " + *Line.pages + ": only a PDF has more than one page";
                return false;
            }
            Setup.pages = *pages;
        }
        Setup.dotsPerInch = kDefaultDots;
        if (Line.dpi) {
            const std::optional<int> dots = WholeNumber(*Line.dpi, kFewestDots, kMostDots);
            if (!dots) {
                error = "--dpi \"" + *Line.dpi + "\": accepts a whole number from " +
                        std::to_string(kFewestDots) + " to " + std::to_string(kMostDots);
                return false;
            }
            if (Setup.format != PageFileFormat::Png) {
                error = "--dpi " + *Line.dpi + ": only a PNG image has a resolution";
                return false;
            }
            Setup.dotsPerInch = *dots;
        }
        return true;
    }

    // A settings file that is there but cannot be read is never taken for the default design.
    bool ReadDesign(std::string& error) {
        SettingsFile settings = OpenSettings(Line);
        settings.ReadDesign(Design);
        settings.ReadUnits(&Unit);
        // What of the stored design is drawn otherwise than stored; the file is left as it is.
        for (std::string& note : StoredValueNotes(settings)) {
            Notes.push_back(std::move(note));
        }
        if (!settings.Readable()) {
            error = "cannot read the settings file \"" + settings.UnreadableFileName() +
                    "\": " + settings.ReadError();
            return false;
        }
        if (Line.settingsFile && !settings.Exists()) {
            error = "--settings \"" + *Line.settingsFile + "\": no such file";
            return false;
        }
        if (Line.unit) {
            const std::optional<UnitCode> unit = UnitOfWord(LowerCase(*Line.unit));
            if (!unit) {
                error = "--unit \"" + *Line.unit + "\": accepts mm, cm or in";
                return false;
            }
            Unit = *unit;
        }
        return true;
    }

    bool ReadPaper(std::string& error) {
        if (Line.paper) {
            const bool image = Setup.format == PageFileFormat::Png;
            std::string why;
            const std::optional<PaperSize> page =
                PaperFromText(*Line.paper, Line.unit ? std::optional<UnitCode>(Unit) : std::nullopt,
                              image ? Setup.dotsPerInch : 0, why);
            if (!page) {
                error = "--paper \"" + *Line.paper + "\": " + why;
                return false;
            }
            Page = *page;
        } else {
            Page = DefaultPrinterPaper(Notes);
        }
        if (Line.landscape) {
            TurnToLandscape(Page);
        }
        return ImageFits(error);
    }

    // Refused before anything is drawn. The image is drawn a band of rows at a time, so memory
    // does not limit it, but the file and the time to write it grow with its pixels: a page of
    // 200 inches a side at 1200 dots per inch would be 58 gigapixels.
    bool ImageFits(std::string& error) const {
        if (Setup.format != PageFileFormat::Png) {
            return true;
        }
        const std::int64_t width = PngPixels(Page.Width, Setup.dotsPerInch);
        const std::int64_t height = PngPixels(Page.Height, Setup.dotsPerInch);
        if (width * height <= kMostImagePixels) {
            return true;
        }
        error = "a PNG image of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels is larger than the " + std::to_string(kMostImagePixels / 1'000'000) +
                " megapixels korvel-export makes: give a lower --dpi or a smaller --paper";
        return false;
    }

    PageFileSetup& Setup;
    ManuscriptDesign& Design;
    PaperSize& Page;
    std::vector<std::string>& Notes;
    std::ostream& Out;
    std::ostream& Err;
    ExportArguments Line;
    UnitCode Unit = kMillimetreUnit;
};

}  // namespace

std::optional<int> PrepareExport(const std::vector<std::string>& arguments, ExportJob& job,
                                 std::ostream& out, std::ostream& err) {
    Preparation prepare(job, out, err);
    return prepare(arguments, job.output);
}

int WriteExport(const ExportJob& job, std::ostream& err) {
    const std::optional<std::string> failure = WritePageFile(
        job.output, job.file, [&job](TDC& dc) { DrawStaveLines(dc, job.design, job.page); });
    if (failure) {
        const std::string where = job.output == "-" ? "standard output" : job.output;
        err << kProgram << ": cannot write \"" << EscapeControlBytes(where)
            << "\": " << EscapeControlBytes(*failure) << "\n";
        return kExportWriteFailed;
    }
    // Said once the file is there, so that a run that writes nothing gives only its one line.
    for (const std::string& note : job.notes) {
        err << kProgram << ": " << EscapeControlBytes(note) << "\n";
    }
    return kExportDone;
}

int RunExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    ExportJob job;
    if (const std::optional<int> status = PrepareExport(arguments, job, out, err)) {
        return *status;
    }
    return WriteExport(job, err);
}
