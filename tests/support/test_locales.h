// The locales the tests choose, made by the build with localedef into its own folder, so they
// need neither root nor the machine's locales: de_DE (millimetres, A4), en_US (inches,
// Letter) and tr_TR (whose capital of "i" is "\u0130", so the C library's tolower leaves "I").
#pragma once

#include <cctype>
#include <clocale>
#include <string>
#include <vector>

#include "support/scoped_environment.h"

inline const std::string kTestLocalePath = KORVEL_BINARY_DIR "/tests/locales";
inline constexpr char kMetricLocale[] = "de_DE.UTF-8";
inline constexpr char kInchLocale[] = "en_US.UTF-8";
inline constexpr char kTurkishLocale[] = "tr_TR.UTF-8";

// The environment that makes `locale` the one of every category, read from the test locales.
inline std::vector<EnvironmentSetting> InLocale(const std::string& locale) {
    return {{"LOCPATH", kTestLocalePath}, {"LC_ALL", locale}};
}

// The C library's locale of every category set to `locale`, read from the test locales, for the
// life of one object, as a program's setlocale(LC_ALL, "") sets the user's; then put back.
class ScopedProcessLocale {
  public:
    explicit ScopedProcessLocale(const std::string& locale)
        : Path({{"LOCPATH", kTestLocalePath}}), Old(std::setlocale(LC_ALL, nullptr)) {
        Loaded = std::setlocale(LC_ALL, locale.c_str()) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, Old.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    bool Loaded = false;

  private:
    ScopedEnvironment Path;
    std::string Old;
};

// Why the Turkish test locale cannot show a fault of case folding, or nothing when it can: it
// must load, and its tolower must leave "I" as it is, as glibc's does.
inline std::string TurkishLocaleUnfit() {
    const ScopedProcessLocale turkish(kTurkishLocale);
    if (!turkish.Loaded) {
        return std::string("the test locale ") + kTurkishLocale + " cannot be loaded from " +
               kTestLocalePath + " (the build makes it with localedef from the locales package)";
    }
    if (std::tolower('I') == 'i') {
        return std::string("in ") + kTurkishLocale +
               " the C library lower-cases \"I\" as \"i\": it cannot show a fault of folding";
    }
    return {};
}
