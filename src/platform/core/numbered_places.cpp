// Numbered places filled in one pass over the message.
#include "numbered_places.h"

#include <vector>

std::string FillNumberedPlaces(std::string_view text, std::initializer_list<std::string> values) {
    const std::vector<std::string> given(values);
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const std::size_t place = static_cast<std::size_t>(next - '1');
        if (text[at] == '%' && next >= '1' && next <= '9' && place < given.size()) {
            out += given[place];
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}
