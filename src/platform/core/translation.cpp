// Texts in the user's language, through the translators the application has installed.
#include "translation.h"

#include <QCoreApplication>

std::string Translate(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

std::string TranslateResource(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The templates' texts are views, not necessarily ending in a zero.
    const std::string source(text);
    return Translate(kResourceContext, source.c_str());
}
