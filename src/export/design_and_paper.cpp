// The stored design and the sheet of korvel-export, read once the kind of file is known.
#include "export/design_and_paper.h"

#include <cstdint>
#include <optional>

#include "export/export_paper.h"
#include "export/export_text.h"
#include "export/stored_value_notes.h"
#include "platform/core/lower_case.h"
#include "resources/program_paths.h"
#include "settings/settings_file.h"

namespace {

constexpr std::int64_t kMostImagePixels = 200'000'000;

// Where the design is read: the file given, whatever kind of file it is (a pipe, /dev/stdin),
// else the desktop program's settings file, found beside this program or in the configuration
// folder (over the system-wide one) as the desktop program finds it.
SettingsFile OpenSettings(const ExportArguments& line) {
    return line.settingsFile ? SettingsFile::AtPath(*line.settingsFile)
                             : SettingsFile(ProgramDirectory, kSettingsFileName);
}

// Refused before anything is drawn. The image is drawn a band of rows at a time, so memory
// does not limit it, but the file and the time to write it grow with its pixels: a page of
// 200 inches a side at 1200 dots per inch would be 58 gigapixels.
bool ImageFits(const PageFileSetup& setup, const PaperSize& page, std::string& error) {
    if (setup.format != PageFileFormat::Png) {
        return true;
    }
    const std::int64_t width = PngPixels(page.Width, setup.dotsPerInch);
    const std::int64_t height = PngPixels(page.Height, setup.dotsPerInch);
    if (width * height <= kMostImagePixels) {
        return true;
    }
    error =
        ExportText(TRANSLATABLE("korvel-export",
                                "a PNG image of %1 x %2 pixels is larger than the %3 megapixels "
                                "korvel-export makes: give a lower --dpi or a smaller --paper"),
                   {std::to_string(width), std::to_string(height),
                    std::to_string(kMostImagePixels / 1'000'000)});
    return false;
}

// A design file is read as a whole or not at all: one that is not there, cannot be read or is
// not a design is refused, never taken for the default design.
bool ReadDesignFile(const std::string& fileName, ManuscriptDesign& design,
                    std::vector<std::string>& notes, std::string& error) {
    SettingsFile file = SettingsFile::DesignAt(fileName);
    const std::string named = "--design \"" + fileName + "\": ";
    switch (file.KindOfDesignFile()) {
        case DesignFileKind::Design:
            break;
        case DesignFileKind::Missing:
            error = named + "no such file";
            return false;
        case DesignFileKind::Unreadable:
            error = named + file.ReadError();
            return false;
        case DesignFileKind::Empty:
        case DesignFileKind::Other:
            error = named + "not a Korvel design (its first line is not \"" +
                    std::string(kDesignFileOpening, sizeof kDesignFileOpening - 2) + "\")";
            return false;
    }
    file.ReadDesign(design);
    for (std::string& note : StoredValueNotes(file)) {
        notes.push_back(std::move(note));
    }
    return true;
}

}  // namespace

// A settings file that is there but cannot be read is never taken for the default design.
bool ReadStoredDesign(const ExportArguments& line, ManuscriptDesign& design, UnitCode& unit,
                      std::vector<std::string>& notes, std::string& error) {
    SettingsFile settings = OpenSettings(line);
    if (line.designFile) {
        if (!ReadDesignFile(*line.designFile, design, notes, error)) {
            return false;
        }
    } else {
        settings.ReadDesign(design);
        // What of the stored design is drawn otherwise than stored; the file is left as it is.
        for (std::string& note : StoredValueNotes(settings)) {
            notes.push_back(std::move(note));
        }
    }
    settings.ReadUnits(&unit);
    if (!settings.Readable()) {
        error =
            ExportText(TRANSLATABLE("korvel-export", "cannot read the settings file \"%1\": %2"),
                       {settings.UnreadableFileName(), settings.ReadError()});
        return false;
    }
    if (line.settingsFile && !settings.Exists()) {
        error = ExportText(TRANSLATABLE("korvel-export", "--settings \"%1\": no such file"),
                           {*line.settingsFile});
        return false;
    }
    if (line.unit) {
        const std::optional<UnitCode> named = UnitOfWord(LowerCase(*line.unit));
        if (!named) {
            error = ExportText(TRANSLATABLE("korvel-export", "--unit \"%1\": accepts mm, cm or in"),
                               {*line.unit});
            return false;
        }
        unit = *named;
    }
    return true;
}

// A file of another kind is never replaced by a design, so that a mistyped name loses nothing.
std::optional<std::string> SaveDesignFile(const std::string& fileName,
                                          const ManuscriptDesign& design) {
    SettingsFile file = SettingsFile::DesignAt(fileName);
    if (file.KindOfDesignFile() == DesignFileKind::Other) {
        return "not a Korvel design, so it is left as it is";
    }
    if (!file.WriteDesign(design)) {
        return file.LastWriteError();
    }
    return std::nullopt;
}

bool ReadSheet(const ExportArguments& line, UnitCode unit, const PageFileSetup& setup,
               PaperSize& page, std::vector<std::string>& notes, std::string& error) {
    if (line.paper) {
        const bool image = setup.format == PageFileFormat::Png;
        std::string why;
        const std::optional<PaperSize> named =
            PaperFromText(*line.paper, line.unit ? std::optional<UnitCode>(unit) : std::nullopt,
                          image ? setup.dotsPerInch : 0, why);
        if (!named) {
            error = "--paper \"" + *line.paper + "\": " + why;
            return false;
        }
        page = *named;
    } else {
        page = DefaultPrinterPaper(notes);
    }
    if (line.landscape) {
        TurnToLandscape(page);
    }
    return ImageFits(setup, page, error);
}
