// Telling a design file by its first line.
#include "settings/design_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool OpensAsDesignFile(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::string_view line = kDesignFileOpening;
    line.remove_suffix(1);
    if (!text.starts_with(line)) {
        return false;
    }
    text.remove_prefix(line.size());
    return text.empty() || text.starts_with('\n') || text.starts_with("\r");
}
