#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TempFolder::TempFolder() : Dir(std::make_unique<QTemporaryDir>()) {
    HadHome = qEnvironmentVariableIsSet("HOME");
    HadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    OldHome = qgetenv("HOME").toStdString();
    OldConfig = qgetenv("XDG_CONFIG_HOME").toStdString();
    QDir().mkpath(Dir->path() + "/home");
    qputenv("HOME", (Dir->path() + "/home").toUtf8());
    qputenv("XDG_CONFIG_HOME", (Dir->path() + "/config").toUtf8());
    // The machine's own system-wide settings never reach a test.
    HadSystemConfig = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
    OldSystemConfig = qgetenv("XDG_CONFIG_DIRS").toStdString();
    qputenv("XDG_CONFIG_DIRS", (Dir->path() + "/xdg").toUtf8());
}

TempFolder::~TempFolder() {
    if (HadHome) {
        qputenv("HOME", OldHome.c_str());
    } else {
        qunsetenv("HOME");
    }
    if (HadConfig) {
        qputenv("XDG_CONFIG_HOME", OldConfig.c_str());
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    if (HadSystemConfig) {
        qputenv("XDG_CONFIG_DIRS", OldSystemConfig.c_str());
    } else {
        qunsetenv("XDG_CONFIG_DIRS");
    }
}

std::string TempFolder::Path() const {
    return Dir->path().toStdString() + "/";
}

std::string TempFolder::ConfigFolder() const {
    return Path() + "config/korvel/";
}

std::string TempFolder::SystemFolder() const {
    return Path() + "xdg/korvel/";
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
    const QString path = QString::fromStdString(name.starts_with('/') ? name : Path() + name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path.toStdString();
}

std::string TempFolder::Read(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

bool TempFolder::Exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}
