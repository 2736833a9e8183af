// The page texts' keys of section "Defaults": each written only when its part is switched on or
// the file holds it already, so that a file that never held one is saved as it always was.
#include <algorithm>

#include "layout/page_text_check.h"
#include "layout/page_text_words.h"
#include "settings/defaults_section.h"
#include "settings/design_keys.h"
#include "settings/number_codec.h"

namespace {

// A text keeps its spaces and quotes at either end inside a pair of quotes, which a read takes off.
std::string QuotedText(const std::string& text) {
    return '"' + text + '"';
}

}  // namespace

void DefaultsSection::AddPageTextEntries(const PageText& text,
                                         std::vector<ProfileEntry>& entries) const {
    const PageText off;
    const LaterKey keys[] = {
        {{kTitleLineKey, std::string(TitlePlaceWord(text.TitleOn))}, text.TitleOn == off.TitleOn},
        {{kTitleTextKey, QuotedText(text.Title)}, text.Title == off.Title},
        {{kNameDateKey, IntText(text.NameAndDate ? 1 : 0)}, text.NameAndDate == off.NameAndDate},
        {{kLyricLinesKey, std::string(LyricPlaceWord(text.Lyrics))}, text.Lyrics == off.Lyrics},
        {{kLyricDistanceKey, LongText(text.LyricDistance)},
         text.LyricDistance == off.LyricDistance},
        {{kFooterTextKey, QuotedText(text.Footer)}, text.Footer == off.Footer},
        {{kPageNumbersKey, std::string(PageNumberingWord(text.Numbers))},
         text.Numbers == off.Numbers},
    };
    AddSetOrHeld(keys, entries);
}

void DefaultsSection::ReadPageText(PageText& text, DesignReading& reading) const {
    text = PageText{};
    const auto unreadable = [&reading](const char* key, const std::string& stored,
                                       std::string used) {
        reading.notes.push_back({key, StoredValueNote::Kind::Unreadable, stored, std::move(used)});
    };
    const auto readWord = [&](const char* key, auto& field, const auto& named, const auto& word) {
        if (const std::optional<std::string> stored = Section.StoredText(key)) {
            if (const auto value = named(*stored))
                field = *value;
            else
                unreadable(key, *stored, std::string(word(field)));
        }
    };
    // A text of control characters, or too long for any line, is not drawn: the line stays empty.
    const auto readText = [&](const char* key, std::string& field) {
        if (const std::optional<std::string> stored = Section.StoredText(key)) {
            if (IsOneLineText(*stored) && stored->size() <= kLongestPageText)
                field = *stored;
            else
                unreadable(key, *stored, QuotedText(field));
        }
    };
    readWord(kTitleLineKey, text.TitleOn, TitlePlaceNamed, TitlePlaceWord);
    readText(kTitleTextKey, text.Title);
    if (const std::optional<std::string> stored = Section.StoredText(kNameDateKey)) {
        const std::optional<std::int16_t> value = IntOfText(*stored);
        if (!value)
            unreadable(kNameDateKey, *stored, IntText(0));
        text.NameAndDate = value.value_or(0) != 0;
    }
    readWord(kLyricLinesKey, text.Lyrics, LyricPlaceNamed, LyricPlaceWord);
    if (const std::optional<std::string> stored = Section.StoredText(kLyricDistanceKey)) {
        const std::optional<std::int32_t> value = LongOfText(*stored);
        if (!value) {
            unreadable(kLyricDistanceKey, *stored, LongText(text.LyricDistance));
        } else {
            text.LyricDistance = std::clamp(*value, kLeastLyricDistance, kMostLyricDistance);
            if (text.LyricDistance != *value) {
                reading.notes.push_back({kLyricDistanceKey, StoredValueNote::Kind::OutOfRange,
                                         *stored, LongText(text.LyricDistance)});
            }
        }
    }
    readText(kFooterTextKey, text.Footer);
    readWord(kPageNumbersKey, text.Numbers, PageNumberingNamed, PageNumberingWord);
}
