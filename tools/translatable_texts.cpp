// Writes the texts of Korvel's resources as a C++ listing that lupdate reads, so the menus,
// dialogs and string table, plain data without Qt, reach the .ts files in the context the
// platform translates them in; and the texts of the desktop entry and the metainfo, which
// korvel_translate_desktop_file translates from the built translations.
// Usage: korvel_translatable_texts OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "desktop_texts.h"
#include "platform/core/resource_texts_p.h"
#include "platform/core/translation.h"
#include "resources/korvel_identity.h"
#include "resources/resources.h"

namespace {

// `text` as a C++ string literal.
std::string Literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + '"';
}

// The whole of the file at `path`; empty when it cannot be read.
std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

// The desktop files' texts, each once (the entry's comment is the metainfo's summary).
std::vector<std::string> DesktopFileTexts(const std::string& entry, const std::string& metainfo) {
    std::vector<DesktopText> found = DesktopEntryTexts(entry);
    for (DesktopText& text : MetainfoTexts(metainfo)) {
        found.push_back(std::move(text));
    }
    std::vector<std::string> texts;
    std::set<std::string> seen;
    for (const DesktopText& text : found) {
        if (seen.insert(text.source).second) {
            texts.push_back(text.source);
        }
    }
    return texts;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: korvel_translatable_texts OUTPUT.cpp\n", stderr);
        return 2;
    }
    SetProgramIdentity(KorvelIdentity("korvel"));
    std::string listing =
        "// Made by korvel_translatable_texts from src/resources/: read by lupdate only.\n";
    for (const std::string_view text : TranslatableTexts(KorvelResources())) {
        listing += "QT_TRANSLATE_NOOP(" + Literal(kResourceContext) + ", " + Literal(text) + ")\n";
    }
    const std::string entry = FileText(KORVEL_DESKTOP_ENTRY);
    const std::string metainfo = FileText(KORVEL_METAINFO);
    if (entry.empty() || metainfo.empty()) {
        std::fputs("korvel_translatable_texts: cannot read the desktop entry or the metainfo\n",
                   stderr);
        return 1;
    }
    for (const std::string& text : DesktopFileTexts(entry, metainfo)) {
        listing += "QT_TRANSLATE_NOOP(" + Literal(kDesktopContext) + ", " + Literal(text) + ")\n";
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << listing;
    out.close();
    if (!out) {
        std::fprintf(stderr, "korvel_translatable_texts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
