// The user's locale data for some categories, read without changing the program's own locale
// (its numbers above all), for the defaults a locale gives: the paper and the unit.
#pragma once

#include <langinfo.h>
#include <locale.h>

// The locale the environment names (LC_ALL, the category's own variable, LANG) for the
// categories of `mask`, as the C library loads it at each making.
class UserLocale {
  public:
    explicit UserLocale(int mask);
    ~UserLocale();
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

    // False when the C library could not load it; nothing is read then.
    bool Loaded() const { return Locale != static_cast<locale_t>(nullptr); }
    // An item the C library keeps as a string.
    const char* Text(nl_item item) const;
    // An item the C library keeps as a number in the place of a string.
    unsigned Word(nl_item item) const;

  private:
    locale_t Locale;
};
