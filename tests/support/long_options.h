// The long options a text names ("--paper"), as --help, a manual page or a completion lists
// them.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <set>
#include <string>

inline std::set<std::string> LongOptions(const std::string& text) {
    std::set<std::string> options;
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*[a-z]"));
    for (auto match = option.globalMatch(QString::fromStdString(text)); match.hasNext();) {
        options.insert(match.next().captured().toStdString());
    }
    return options;
}
