// Writes the desktop entry or the AppStream metainfo with its texts in every language the
// program is translated into, from the program's own built translations: "Comment[de]=" lines
// after each translatable line of an entry, elements with xml:lang after each translatable
// element of the metainfo. A text a language has not translated stays English there.
// Usage: korvel_translate_desktop_file INPUT OUTPUT korvel_LANGUAGE.qm...
#include <QFileInfo>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_texts.h"

namespace {

struct Language {
    std::string code;  // "de", from the file's name korvel_de.qm
    std::unique_ptr<QTranslator> translator;
};

// What is added after `text` for `language`, or nothing when it has no translation there.
std::string TranslatedLine(const DesktopText& text, bool metainfo, const Language& language) {
    const QString translated = language.translator->translate(kDesktopContext, text.source.c_str());
    if (translated.isEmpty()) {
        return {};
    }
    if (!metainfo) {
        return "\n" + text.key + "[" + language.code + "]=" + translated.toStdString();
    }
    return "\n" + text.indent + "<" + text.key + " xml:lang=\"" + language.code + "\">" +
           translated.toHtmlEscaped().toStdString() + "</" + text.key + ">";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: korvel_translate_desktop_file INPUT OUTPUT korvel_LANGUAGE.qm...\n",
                   stderr);
        return 2;
    }
    const std::string input = argv[1];
    std::ifstream in(input, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "korvel_translate_desktop_file: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text = read.str();
    std::vector<Language> languages;
    for (int at = 3; at < argc; ++at) {
        const QString name = QFileInfo(QString::fromLocal8Bit(argv[at])).completeBaseName();
        Language language{name.section(QLatin1Char('_'), 1).toStdString(),
                          std::make_unique<QTranslator>()};
        if (!name.startsWith(QLatin1String("korvel_")) || language.code.empty() ||
            !language.translator->load(QString::fromLocal8Bit(argv[at]))) {
            std::fprintf(stderr, "korvel_translate_desktop_file: cannot load %s\n", argv[at]);
            return 1;
        }
        languages.push_back(std::move(language));
    }

    const bool metainfo = input.ends_with(".xml");
    const std::vector<DesktopText> texts = metainfo ? MetainfoTexts(text) : DesktopEntryTexts(text);
    std::string out;
    std::size_t done = 0;
    for (const DesktopText& found : texts) {
        out += text.substr(done, found.end - done);
        for (const Language& language : languages) {
            out += TranslatedLine(found, metainfo, language);
        }
        done = found.end;
    }
    out += text.substr(done);

    std::ofstream written(argv[2], std::ios::binary | std::ios::trunc);
    written << out;
    written.close();
    if (!written) {
        std::fprintf(stderr, "korvel_translate_desktop_file: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
