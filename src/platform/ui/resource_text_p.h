// Inside the platform: the texts of resource templates (UTF-8) as Qt strings, in the user's
// language.
#pragma once

#include <QString>
#include <string_view>

#include "platform/core/translation.h"

inline QString ResourceText(std::string_view text) {
    return QString::fromStdString(TranslateResource(text));
}
