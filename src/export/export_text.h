// korvel-export's own messages in the user's language, with what they repeat put in its place.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/core/translation.h"

// The context korvel-export's own texts are translated in; each text is marked where it stands
// with TRANSLATABLE("korvel-export", ...).
inline constexpr char kExportContext[] = "korvel-export";

// `text` translated, with %1 to %9 replaced by `values` in order (a translation may move them);
// a value is never read for further places.
std::string ExportText(const char* text, std::initializer_list<std::string> values = {});
