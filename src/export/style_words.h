// The words korvel-export takes for a staff style's joins, bar lines and clefs, in the order the
// program lists them, for its messages and its bash completion alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/export_text.h"
#include "layout/staff_style.h"

inline std::vector<std::string> JoinWords() {
    std::vector<std::string> words;
    for (const SystemJoin join :
         {SystemJoin::None, SystemJoin::Line, SystemJoin::Brace, SystemJoin::Bracket}) {
        words.emplace_back(JoinWord(join));
    }
    return words;
}

inline std::vector<std::string> BarLineWords() {
    std::vector<std::string> words;
    for (const BarLineSpan span : {BarLineSpan::FollowJoin, BarLineSpan::System,
                                   BarLineSpan::EachStave, BarLineSpan::BetweenStaves}) {
        words.emplace_back(BarLineWord(span));
    }
    return words;
}

inline std::vector<std::string> ClefWords() {
    std::vector<std::string> words;
    for (const Clef clef : {Clef::None, Clef::Treble, Clef::Bass, Clef::Alto, Clef::Tenor,
                            Clef::TrebleOctaveDown, Clef::BassOctaveDown, Clef::Percussion}) {
        words.emplace_back(ClefWord(clef));
    }
    return words;
}

inline std::vector<std::string> ClefsOnWords() {
    return {std::string(ClefsOnWord(false)), std::string(ClefsOnWord(true))};
}

// "a, b, c or d", as a message offers the words.
inline std::string OneOf(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        return words.empty() ? std::string() : words.front();
    }
    std::string text;
    for (std::size_t at = 0; at + 1 < words.size(); ++at) {
        text += (at == 0 ? "" : ", ") + words[at];
    }
    return ExportText(TRANSLATABLE("korvel-export", "%1 or %2"), {text, words.back()});
}
