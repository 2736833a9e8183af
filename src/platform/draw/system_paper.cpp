// The system's default paper: the paper library's choice (PAPERSIZE, else the papersize file),
// else the locale's LC_PAPER, else A4.
#include <paper.h>

#include <sys/stat.h>
#include <cmath>
#include <cstdlib>

#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "paper_names.h"
#include "platform/core/system_library_p.h"
#include "platform/core/user_locale_p.h"
#include "system_paper_p.h"

namespace {

constexpr double kMicrometresPerPoint = 25400.0 / 72.0;
// How far a named paper's size may lie from the paper library's size of that name, per side.
constexpr std::int32_t kSameSizeMicrometres = 1000;

// A size in micrometres, portrait.
struct PaperSize {
    std::int32_t width;
    std::int32_t height;
};

// Whether the papersize file names a paper: anything but white space outside '#' comments. The
// paper library answers with its built-in default where the file names none, and that default
// must not hide the locale's paper. Only a regular file is read: a FIFO or a device there could
// keep the read, and the paper library's after it, waiting without end.
bool PaperFileNamesPaper(const char* fileName) {
    struct stat status {};
    if (fileName == nullptr || stat(fileName, &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    std::ifstream file(fileName);
    std::string line;
    while (std::getline(file, line)) {
        const std::string text = line.substr(0, line.find('#'));
        if (text.find_first_not_of(" \t\r\f\v") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The paper called `name` by the paper library: the standard paper of that name when its size
// agrees with the library's, else the library's size of it; nothing for a name neither knows.
std::optional<SheetPaper> NamedPaper(const std::string& name,
                                     std::optional<PaperSize> librarySize) {
    if (const std::optional<DevMode> named = StandardPaperSetup(name)) {
        // The size the printer's record carries, in tenths of a millimetre.
        const PaperSize size{named->dmPaperWidth * 100, named->dmPaperLength * 100};
        if (!librarySize || (std::abs(size.width - librarySize->width) <= kSameSizeMicrometres &&
                             std::abs(size.height - librarySize->height) <= kSameSizeMicrometres)) {
            return PaperOfSize(size.width, size.height);
        }
    }
    if (librarySize) {
        return PaperOfSize(librarySize->width, librarySize->height);
    }
    return std::nullopt;
}

// What the paper library is told: the paper PAPERSIZE or the papersize file (PAPERCONF, else
// /etc/papersize) names, or the name it gives that names none.
struct PaperLibraryChoice {
    std::optional<SheetPaper> paper;
    std::optional<UnknownSystemPaper> unknown;
};

// The paper library's calls, through the library loaded at the first question: a program told
// its paper never loads it.
struct PaperCalls {
    decltype(&paperinit) init;
    decltype(&paperdone) done;
    decltype(&systempapersizefile) sizeFile;
    decltype(&systempapername) name;
    decltype(&paperinfo) info;
    decltype(&paperpswidth) width;
    decltype(&paperpsheight) height;
};

// The calls, or null when the library cannot be loaded: then it chooses no paper.
const PaperCalls* PaperLibrary() {
    static const PaperCalls* const calls = []() -> const PaperCalls* {
        static PaperCalls found;
        const SystemLibrary library("libpaper.so.1");
        const bool all = library.FindAll(found.init, "paperinit", found.done, "paperdone",
                                         found.sizeFile, "systempapersizefile", found.name,
                                         "systempapername", found.info, "paperinfo", found.width,
                                         "paperpswidth", found.height, "paperpsheight");
        return all ? &found : nullptr;
    }();
    return calls;
}

PaperLibraryChoice PaperLibraryPaper() {
    const PaperCalls* paper = PaperLibrary();
    if (paper == nullptr) {
        return {};
    }
    // The library keeps its state in globals: one caller at a time.
    static std::mutex library;
    const std::lock_guard<std::mutex> lock(library);
    paper->init();
    const char* variable = std::getenv("PAPERSIZE");
    const bool fromVariable = variable != nullptr && variable[0] != '\0';
    const char* fileName = paper->sizeFile();
    const bool chosen = fromVariable || (variable == nullptr && PaperFileNamesPaper(fileName));
    PaperLibraryChoice choice;
    if (chosen) {
        const std::unique_ptr<char, decltype(&std::free)> name(paper->name(), &std::free);
        if (name && name.get()[0] != '\0') {
            std::optional<PaperSize> size;
            if (const struct paper* info = paper->info(name.get())) {
                size = PaperSize{static_cast<std::int32_t>(
                                     std::lround(paper->width(info) * kMicrometresPerPoint)),
                                 static_cast<std::int32_t>(
                                     std::lround(paper->height(info) * kMicrometresPerPoint))};
            }
            choice.paper = NamedPaper(name.get(), size);
            if (!choice.paper) {
                choice.unknown = UnknownSystemPaper{
                    name.get(), fromVariable ? "PAPERSIZE" : std::string(fileName ? fileName : "")};
            }
        }
    }
    paper->done();
    return choice;
}

// The paper of the locale's LC_PAPER, in whole millimetres there.
std::optional<SheetPaper> LocalePaper() {
    const UserLocale locale(LC_PAPER_MASK);
    const unsigned width = locale.Word(_NL_PAPER_WIDTH);
    const unsigned height = locale.Word(_NL_PAPER_HEIGHT);
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    constexpr std::int32_t kMillimetre = 1000;
    return PaperOfSize(static_cast<std::int32_t>(width) * kMillimetre,
                       static_cast<std::int32_t>(height) * kMillimetre);
}

}  // namespace

SheetPaper LocaleDefaultSheet() {
    if (std::optional<SheetPaper> paper = PaperLibraryPaper().paper) {
        return *paper;
    }
    if (std::optional<SheetPaper> paper = LocalePaper()) {
        return *paper;
    }
    constexpr std::int32_t kA4Width = 210000;
    constexpr std::int32_t kA4Height = 297000;
    return PaperOfSize(kA4Width, kA4Height);
}

DevMode LocaleDefaultSetup() {
    return PortraitSetup(LocaleDefaultSheet());
}

std::string LocaleDefaultPaperName() {
    return LocaleDefaultSheet().Key();
}

std::optional<UnknownSystemPaper> FindUnknownSystemPaper() {
    return PaperLibraryPaper().unknown;
}
