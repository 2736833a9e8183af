// Writes korvel-export's bash completion at build time from its template, with the words the
// program itself takes filled in (every paper name, option, preset, join, way of barring, rastral
// number, clef and place of a page text), so the completion offers exactly what the program
// accepts.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "export/arguments.h"
#include "export/style_words.h"
#include "layout/page_text_words.h"
#include "layout/rastral_size.h"
#include "layout/staff_style.h"
#include "platform/draw/device_pages.h"
#include "platform/draw/paper_names.h"

namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

std::vector<std::string> RastralNumbers() {
    std::vector<std::string> numbers;
    for (int number = kLargestRastral; number <= kSmallestRastral; ++number) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

std::vector<std::string> PresetKeywords() {
    std::vector<std::string> words;
    for (const StaffPreset& preset : StaffPresets()) {
        words.emplace_back(preset.keyword);
    }
    return words;
}

// Replaces every "@NAME@" of `text` by `words`; false when the template has no such place.
bool Fill(std::string& text, const std::string& name, const std::vector<std::string>& words) {
    const std::string place = "@" + name + "@";
    bool found = false;
    for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at)) {
        text.replace(at, place.size(), Joined(words));
        found = true;
    }
    return found;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    std::vector<std::string> papers = StandardPaperNames();
    for (std::string& device : DevicePageKeys()) {
        papers.push_back(std::move(device));
    }
    const bool filled =
        Fill(text, "PAPERS", papers) && Fill(text, "OPTIONS", LongOptionNames()) &&
        Fill(text, "PRESETS", PresetKeywords()) && Fill(text, "JOINS", JoinWords()) &&
        Fill(text, "BAR_LINES", BarLineWords()) && Fill(text, "RASTRALS", RastralNumbers()) &&
        Fill(text, "CLEFS", ClefWords()) && Fill(text, "CLEFS_ON", ClefsOnWords()) &&
        Fill(text, "TITLE_PLACES", TitlePlaceWords()) &&
        Fill(text, "LYRIC_PLACES", LyricPlaceWords()) &&
        Fill(text, "PAGE_NUMBERINGS", PageNumberingWords());
    if (!in || !filled) {
        std::cerr << argv[0] << ": " << argv[1] << " is not the completion's template\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    out << text;
    return out.flush() ? 0 : 1;
}
