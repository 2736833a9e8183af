// korvel-export's messages through the program's translations.
#include "export/export_text.h"

#include "platform/core/numbered_places.h"

std::string ExportText(const char* text, std::initializer_list<std::string> values) {
    return FillNumberedPlaces(Translate(kExportContext, text), values);
}
