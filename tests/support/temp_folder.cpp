#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "scoped_environment.h"

TempFolder::TempFolder() : Dir(std::make_unique<QTemporaryDir>()) {
    QDir().mkpath(Dir->path() + "/home");
    // The machine's own system-wide settings never reach a test.
    Environment = std::make_unique<ScopedEnvironment>(std::vector<EnvironmentSetting>{
        {"HOME", (Dir->path() + "/home").toStdString()},
        {"XDG_CONFIG_HOME", (Dir->path() + "/config").toStdString()},
        {"XDG_CONFIG_DIRS", (Dir->path() + "/xdg").toStdString()}});
}

TempFolder::~TempFolder() = default;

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
