// Finds the translatable texts of the desktop files by their keys and elements.
#include "desktop_texts.h"

#include <regex>
#include <string_view>

namespace {

// A paragraph's text as one line: its layout in the file is not the translator's concern.
std::string SingleBlanks(const std::string& text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        const bool isBlank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (isBlank) {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += c;
    }
    return out;
}

std::string XmlUnescaped(std::string text) {
    const std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + character.size())) {
            text.replace(at, entity.size(), character);
        }
    }
    return text;
}

}  // namespace

std::vector<DesktopText> DesktopEntryTexts(const std::string& entry) {
    static const std::regex line("^(Name|GenericName|Comment|Keywords)=(.*)$",
                                 std::regex::multiline);
    std::vector<DesktopText> texts;
    for (auto match = std::sregex_iterator(entry.begin(), entry.end(), line);
         match != std::sregex_iterator(); ++match) {
        const std::size_t end = static_cast<std::size_t>(match->position(0) + match->length(0));
        texts.push_back({end, (*match)[1].str(), {}, (*match)[2].str()});
    }
    return texts;
}

std::vector<DesktopText> MetainfoTexts(const std::string& metainfo) {
    static const std::regex element("\n([ \t]*)<(name|summary|caption|p)>([^<]*)</\\2>");
    const std::size_t releases = metainfo.find("<releases>");
    const auto last = releases == std::string::npos
                          ? metainfo.end()
                          : metainfo.begin() + static_cast<long>(releases);
    std::vector<DesktopText> texts;
    for (auto match = std::sregex_iterator(metainfo.begin(), last, element);
         match != std::sregex_iterator(); ++match) {
        const std::size_t end = static_cast<std::size_t>(match->position(0) + match->length(0));
        texts.push_back(
            {end, (*match)[2].str(), (*match)[1].str(), XmlUnescaped(SingleBlanks((*match)[3]))});
    }
    return texts;
}
