// korvel-export's messages through the program's translations.
#include "export/export_text.h"

#include <vector>

std::string ExportText(const char* text, std::initializer_list<std::string> values) {
    const std::string translated = Translate(kExportContext, text);
    const std::vector<std::string> given(values);
    std::string out;
    for (std::size_t at = 0; at < translated.size(); ++at) {
        const char next = at + 1 < translated.size() ? translated[at + 1] : '\0';
        const std::size_t place = static_cast<std::size_t>(next - '1');
        if (translated[at] == '%' && next >= '1' && next <= '9' && place < given.size()) {
            out += given[place];
            ++at;
        } else {
            out += translated[at];
        }
    }
    return out;
}
