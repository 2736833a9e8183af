// Environment variables set (or removed) for the life of one object, then put back as they were.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The value to give a variable; nothing removes it.
using EnvironmentSetting = std::pair<std::string, std::optional<std::string>>;

class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(const std::vector<EnvironmentSetting>& settings) {
        for (const auto& [name, value] : settings) {
            Old.emplace_back(name, qEnvironmentVariableIsSet(name.c_str())
                                       ? std::optional(qgetenv(name.c_str()).toStdString())
                                       : std::nullopt);
            Set(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (auto old = Old.rbegin(); old != Old.rend(); ++old) {
            Set(old->first, old->second);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            qputenv(name.c_str(), QByteArray::fromStdString(*value));
        } else {
            qunsetenv(name.c_str());
        }
    }

    std::vector<EnvironmentSetting> Old;
};
