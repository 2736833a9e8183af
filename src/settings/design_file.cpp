// Telling a design file by its first line.
#include "settings/design_file.h"

#include "platform/core/profile_text.h"

bool OpensAsDesignFile(std::string_view text) {
    text = WithoutByteOrderMark(text);
    std::string_view line = kDesignFileOpening;
    line.remove_suffix(1);
    if (!text.starts_with(line)) {
        return false;
    }
    text.remove_prefix(line.size());
    return text.empty() || text.starts_with('\n') || text.starts_with("\r");
}
