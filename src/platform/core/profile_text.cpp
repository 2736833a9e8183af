// Finding and setting keys in the text of a profile file, in one pass over the text.
#include "profile_text.h"

#include <algorithm>
#include <vector>

#include "lower_case.h"
#include "number_at_start.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimLeft(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimRight(std::string_view text) {
    const auto last = text.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text) {
    return TrimRight(TrimLeft(text));
}

// The text after its byte order mark, if it has one.
std::size_t BodyBegin(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// One line: its text runs from `begin` to `end`, and the next line begins at `next`. A line
// ends at LF, CR LF or a CR alone; `ended` is false for a last line without a line break.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool ended = false;
};

// Reads a text line by line in one pass: the next LF is looked for once and remembered, and a CR
// only within the line it could end, so an enormous file (or one of CRs alone) stays linear.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : Text(text), NextLf(text.find('\n')) {}

    Line At(std::size_t begin) {
        if (NextLf != std::string_view::npos && NextLf < begin) {
            NextLf = Text.find('\n', begin);
        }
        const std::size_t limit = NextLf == std::string_view::npos ? Text.size() : NextLf;
        const std::size_t cr = Text.substr(0, limit).find('\r', begin);
        if (cr != std::string_view::npos) {
            const bool crLf = cr + 1 == NextLf;
            return {begin, cr, crLf ? cr + 2 : cr + 1, true};
        }
        if (NextLf == std::string_view::npos) {
            return {begin, Text.size(), Text.size(), false};
        }
        return {begin, NextLf, NextLf + 1, true};
    }

  private:
    std::string_view Text;
    std::size_t NextLf;
};

Line LineAt(std::string_view text, std::size_t begin) {
    return LineReader(text).At(begin);
}

// Where a key stands in the text of a profile file, or where it would go.
struct KeyPlace {
    bool sectionFound = false;
    // Just after the last line of the section that holds a key (or after its header), and
    // whether that line ended in a line break.
    std::size_t afterLastKey = 0;
    bool lastKeyLineEnded = true;
    bool keyFound = false;
    // The key's value: where its text begins and where its line's text ends (before the line
    // break, which a rewrite keeps).
    std::size_t valueBegin = 0;
    std::size_t lineEnd = 0;
    std::string_view value;
};

// A line of a section that holds a key: where it lies and where its '=' is.
struct KeyLine {
    Line at;
    std::string_view line;
    std::size_t equals = 0;

    std::string_view Name() const { return Trim(line.substr(0, equals)); }
};

// Walks the first section named `section`: `header` is called with its header line, then
// `visit` with each line that holds a key, in order, until `visit` returns false. Later
// sections of the same name are never consulted, as in the classic functions.
template <typename Header, typename Visit>
void ForEachKeyLine(std::string_view text, std::string_view section, Header header, Visit visit) {
    bool inSection = false;
    LineReader lines(text);
    for (std::size_t begin = BodyBegin(text); begin < text.size();) {
        const Line at = lines.At(begin);
        const std::string_view line = text.substr(at.begin, at.end - at.begin);
        const std::string_view content = TrimLeft(line);

        if (content.starts_with('[')) {
            const auto close = content.find(']');
            // A header cut short has no name and starts no section.
            if (close != std::string_view::npos) {
                if (inSection) {
                    return;
                }
                if (SameNameInAnyCase(Trim(content.substr(1, close - 1)), section)) {
                    inSection = true;
                    header(at);
                }
            }
        } else if (inSection && !content.starts_with(';')) {
            const auto equals = line.find('=');
            if (equals != std::string_view::npos && !visit(KeyLine{at, line, equals})) {
                return;
            }
        }
        begin = at.next;
    }
}

// Finds `key` in the first section named `section`; later lines of the same key are never
// consulted.
KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    KeyPlace place;
    ForEachKeyLine(
        text, section,
        [&place](const Line& at) {
            place.sectionFound = true;
            place.afterLastKey = at.next;
            place.lastKeyLineEnded = at.ended;
        },
        [&place, key](const KeyLine& keyLine) {
            place.afterLastKey = keyLine.at.next;
            place.lastKeyLineEnded = keyLine.at.ended;
            if (!SameNameInAnyCase(keyLine.Name(), key)) {
                return true;
            }
            const std::string_view rest = keyLine.line.substr(keyLine.equals + 1);
            place.keyFound = true;
            place.valueBegin =
                keyLine.at.begin + keyLine.equals + 1 + (rest.size() - TrimLeft(rest).size());
            place.lineEnd = keyLine.at.end;
            place.value = Trim(rest);
            return false;
        });
    return place;
}

// The line break the file already uses, so added lines end like the others.
std::string_view LineBreakOf(std::string_view text) {
    const Line first = LineAt(text, BodyBegin(text));
    if (!first.ended) {
        return "\n";
    }
    return text.substr(first.end, first.next - first.end);
}

// The text of the file's last line, without its line break.
std::string_view LastLine(std::string_view text) {
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    } else if (text.ends_with('\n') || text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    const auto brk = text.find_last_of("\r\n");
    return brk == std::string_view::npos ? text : text.substr(brk + 1);
}

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(BodyBegin(text));
}

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    const KeyPlace place = FindKey(text, section, key);
    if (!place.keyFound) {
        return std::nullopt;
    }
    std::string_view value = TrimRight(place.value.substr(0, place.value.find('\0')));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

std::string FindProfileString(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view defaultText, int size) {
    return ProfileStringOf(FindProfileValue(text, section, key), defaultText, size);
}

std::string ProfileStringOf(const std::optional<std::string>& value, std::string_view defaultText,
                            int size) {
    if (size <= 0) {
        return {};
    }
    std::string_view found = value ? std::string_view(*value) : defaultText;
    found = found.substr(0, std::min(found.find('\0'), static_cast<std::size_t>(size - 1)));
    return std::string(found);
}

unsigned ProfileInteger(std::string_view value) {
    // Unsigned, so the wrap is defined and keeps the low 16 bits of the true number.
    const NumberAtStart number = ReadNumberAtStart(value);
    const auto low = static_cast<unsigned>(number.magnitude);
    return number.negative ? 0u - low : low;
}

unsigned FindProfileInt(std::string_view text, std::string_view section, std::string_view key,
                        int defaultValue) {
    const std::optional<std::string> value = FindProfileValue(text, section, key);
    return value && !value->empty() ? ProfileInteger(*value) : static_cast<unsigned>(defaultValue);
}

void SetProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value) {
    const KeyPlace place = FindKey(text, section, key);
    if (place.keyFound) {
        text.replace(place.valueBegin, place.lineEnd - place.valueBegin, value);
        return;
    }
    const std::string_view lineBreak = LineBreakOf(text);
    std::string piece;
    std::size_t at = text.size();
    if (place.sectionFound) {
        at = place.afterLastKey;
        if (!place.lastKeyLineEnded) {
            piece += lineBreak;
        }
    } else {
        const std::string_view body = std::string_view(text).substr(BodyBegin(text));
        if (!body.empty() && !body.ends_with('\n') && !body.ends_with('\r')) {
            piece += lineBreak;
        }
        // A blank line sets the new section apart, unless one is already there.
        if (!body.empty() && !Trim(LastLine(body)).empty()) {
            piece += lineBreak;
        }
        piece += "[";
        piece += section;
        piece += "]";
        piece += lineBreak;
    }
    piece += key;
    piece += "=";
    piece += value;
    piece += lineBreak;
    text.insert(at, piece);
}

bool ProfileTextStorable(std::string_view section, std::string_view key, std::string_view value) {
    // A key line that began with ';' would be a comment, one that began with '[' a header.
    const std::string_view keyStart = TrimLeft(key);
    return !HasLineBreakOrNul(section) && !HasLineBreakOrNul(key) && !HasLineBreakOrNul(value) &&
           section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos &&
           !keyStart.starts_with(';') && !keyStart.starts_with('[');
}

std::vector<std::string> ProfileKeys(std::string_view text, std::string_view section) {
    std::vector<std::string> keys;
    ForEachKeyLine(
        text, section, [](const Line&) {},
        [&keys](const KeyLine& keyLine) {
            const std::string_view name = keyLine.Name();
            if (std::none_of(keys.begin(), keys.end(), [name](const std::string& key) {
                    return SameNameInAnyCase(key, name);
                })) {
                keys.emplace_back(name);
            }
            return true;
        });
    return keys;
}

void RemoveProfileKey(std::string& text, std::string_view section, std::string_view key) {
    // Every line of the key goes, so that no later one comes to light; from the last back, so
    // that the places found stay where they were.
    std::vector<Line> found;
    ForEachKeyLine(
        text, section, [](const Line&) {},
        [&found, key](const KeyLine& keyLine) {
            if (SameNameInAnyCase(keyLine.Name(), key)) {
                found.push_back(keyLine.at);
            }
            return true;
        });
    for (auto line = found.rbegin(); line != found.rend(); ++line) {
        text.erase(line->begin, line->next - line->begin);
    }
}
