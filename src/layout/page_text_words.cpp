// Each enumeration's words by its values, 0 first.
#include "layout/page_text_words.h"

#include <array>

#include "layout/typed_text.h"
#include "platform/core/lower_case.h"

namespace {

constexpr std::array<std::string_view, 3> kTitleWords{"none", "first", "every"};
constexpr std::array<std::string_view, 3> kLyricWords{"none", "stave", "system"};
constexpr std::array<std::string_view, 3> kNumberingWords{"none", "page", "of-pages"};

template <typename Enum, std::size_t N>
std::optional<Enum> Named(const std::array<std::string_view, N>& words, std::string_view word) {
    word = Trimmed(word);
    for (std::size_t i = 0; i < N; ++i) {
        if (SameNameInAnyCase(word, words[i]))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <std::size_t N>
std::vector<std::string> Listed(const std::array<std::string_view, N>& words) {
    return {words.begin(), words.end()};
}

}  // namespace

std::string_view TitlePlaceWord(TitlePlace place) {
    return kTitleWords.at(static_cast<std::size_t>(place));
}
std::optional<TitlePlace> TitlePlaceNamed(std::string_view word) {
    return Named<TitlePlace>(kTitleWords, word);
}
std::vector<std::string> TitlePlaceWords() {
    return Listed(kTitleWords);
}

std::string_view LyricPlaceWord(LyricPlace place) {
    return kLyricWords.at(static_cast<std::size_t>(place));
}
std::optional<LyricPlace> LyricPlaceNamed(std::string_view word) {
    return Named<LyricPlace>(kLyricWords, word);
}
std::vector<std::string> LyricPlaceWords() {
    return Listed(kLyricWords);
}

std::string_view PageNumberingWord(PageNumbering numbering) {
    return kNumberingWords.at(static_cast<std::size_t>(numbering));
}
std::optional<PageNumbering> PageNumberingNamed(std::string_view word) {
    return Named<PageNumbering>(kNumberingWords, word);
}
std::vector<std::string> PageNumberingWords() {
    return Listed(kNumberingWords);
}
