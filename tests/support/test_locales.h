// The locales the tests choose, made by the build with localedef into its own folder, so they
// need neither root nor the machine's locales: de_DE (millimetres, A4) and en_US (inches,
// Letter).
#pragma once

#include <string>
#include <vector>

#include "support/scoped_environment.h"

inline const std::string kTestLocalePath = KORVEL_BINARY_DIR "/tests/locales";
inline constexpr char kMetricLocale[] = "de_DE.UTF-8";
inline constexpr char kInchLocale[] = "en_US.UTF-8";

// The environment that makes `locale` the one of every category, read from the test locales.
inline std::vector<EnvironmentSetting> InLocale(const std::string& locale) {
    return {{"LOCPATH", kTestLocalePath}, {"LC_ALL", locale}};
}
