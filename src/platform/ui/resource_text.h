// Inside the platform: the texts of resource templates (UTF-8) as Qt strings.
#pragma once

#include <QString>
#include <string_view>

inline QString ResourceText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
