// Two-part messages, each part cut to the buffer the program has always loaded it into, and
// messages with texts filled in.
#include "resources/messages.h"

#include "platform/core/string_table.h"

namespace {
std::string LoadCut(unsigned id, std::size_t most) {
    const std::string text = LoadResourceString(id);
    return text.substr(0, WholeCharactersWithin(text, most));
}
}  // namespace

std::string LoadJoinedMessage(unsigned first, unsigned second) {
    return LoadCut(first, 511) + LoadCut(second, 255);
}

std::string LoadFilledMessage(unsigned id, std::initializer_list<std::string> texts) {
    return FilledMessage(LoadResourceString(id), texts);
}

std::string FilledMessage(std::string message, std::initializer_list<std::string> texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = message.find("%s", from);
        if (at == std::string::npos) {
            break;
        }
        message.replace(at, 2, text);
        from = at + text.size();
    }
    return message;
}
