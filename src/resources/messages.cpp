// Two-part messages, each part cut to the buffer the program has always loaded it into, and
// messages with texts filled in.
#include "resources/messages.h"

#include "platform/core/string_table.h"

std::string LoadJoinedMessage(unsigned first, unsigned second) {
    return LoadResourceString(first).substr(0, 511) + LoadResourceString(second).substr(0, 255);
}

std::string LoadFilledMessage(unsigned id, std::initializer_list<std::string> texts) {
    std::string message = LoadResourceString(id);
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
