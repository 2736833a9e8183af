// Writes the texts of Korvel's resources as a C++ listing that lupdate reads, so the menus,
// dialogs and string table, plain data without Qt, reach the .ts files in the context the
// platform translates them in. Usage: korvel_translatable_texts OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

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
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << listing;
    out.close();
    if (!out) {
        std::fprintf(stderr, "korvel_translatable_texts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
