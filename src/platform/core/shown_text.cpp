// The escapes of EscapeControlBytes: C's own for a line end and a tab, hexadecimal for the rest;
// UTF-8 is checked sequence by sequence, as a terminal would decode it.
#include "shown_text.h"

#include <cstddef>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

void AppendHex(std::string& shown, unsigned char byte) {
    shown += "\\x";
    shown += kHexDigits[byte >> 4];
    shown += kHexDigits[byte & 0xf];
}

unsigned char ByteAt(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when none does. The
// second byte's range excludes overlong forms (E0, F0), surrogates (ED) and code points beyond
// U+10FFFF (F4); every later byte is a plain continuation byte.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const unsigned char lead = ByteAt(text, at);
    std::size_t length = 0;
    unsigned char secondLowest = 0x80;
    unsigned char secondHighest = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        secondLowest = lead == 0xe0 ? 0xa0 : 0x80;
        secondHighest = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        secondLowest = lead == 0xf0 ? 0x90 : 0x80;
        secondHighest = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    const unsigned char second = ByteAt(text, at + 1);
    if (second < secondLowest || second > secondHighest) {
        return 0;
    }
    for (std::size_t next = at + 2; next < at + length; ++next) {
        if (ByteAt(text, next) < 0x80 || ByteAt(text, next) > 0xbf) {
            return 0;
        }
    }
    return length;
}

// U+0080 to U+009F, which terminals take as controls like those below 0x20 (0x9b opens a
// command as ESC [ does).
bool IsC1Control(std::string_view sequence) {
    return sequence.size() == 2 && ByteAt(sequence, 0) == 0xc2 && ByteAt(sequence, 1) <= 0x9f;
}

}  // namespace

std::string EscapeControlBytes(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = ByteAt(text, at);
        if (byte < 0x80) {
            if (!IsControl(byte)) {
                shown += text[at];
            } else if (byte == '\n') {
                shown += "\\n";
            } else if (byte == '\t') {
                shown += "\\t";
            } else {
                AppendHex(shown, byte);
            }
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) {
            // The next byte may start a sequence of its own, so only this one is written out.
            AppendHex(shown, byte);
            ++at;
            continue;
        }
        const std::string_view sequence = text.substr(at, length);
        if (IsC1Control(sequence)) {
            AppendHex(shown, ByteAt(sequence, 0));
            AppendHex(shown, ByteAt(sequence, 1));
        } else {
            shown += sequence;
        }
        at += length;
    }
    return shown;
}
