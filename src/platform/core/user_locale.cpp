// UserLocale on the C library's locale objects.
#include "platform/core/user_locale_p.h"

UserLocale::UserLocale(int mask) : Locale(newlocale(mask, "", static_cast<locale_t>(nullptr))) {}

UserLocale::~UserLocale() {
    if (Loaded()) {
        freelocale(Locale);
    }
}

const char* UserLocale::Text(nl_item item) const {
    return Loaded() ? nl_langinfo_l(item, Locale) : nullptr;
}

unsigned UserLocale::Word(nl_item item) const {
    union {
        const char* string;
        unsigned word;
    } value{};
    value.string = Text(item);
    return value.word;
}
