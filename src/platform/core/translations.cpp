// The program's .qm files and Qt's own, chosen by the interface languages the user's environment
// names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them).
#include "translations_p.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/core/data_folders_p.h"
#include "platform/core/program_identity.h"

namespace {

// The locale messages are shown in, as the C library takes it: LC_ALL, else LC_MESSAGES, else
// LANG. Under "C" or "POSIX" (or none) the program speaks English, as programs do, even where
// LANGUAGE names a list of languages.
bool MessagesInCLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) {
            return value == "C" || value == "POSIX" || value.startsWith("C.");
        }
    }
    return true;
}

// English is the source language, so an English user needs no translator.
bool SpeaksSourceLanguage(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    return MessagesInCLocale() || languages.isEmpty() ||
           QLocale(languages.first()).language() == QLocale::English ||
           QLocale(languages.first()).language() == QLocale::C;
}

QString& SpokenLanguage() {
    static QString language;
    return language;
}

// Installs the translator of `name` for `locale` from the first of `folders` that has one; it
// belongs to the application. Returns the language its file is named for ("de" of
// korvel_de.qm), empty when none was found.
QString InstallFrom(const QLocale& locale, const QString& name, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            const QString fileName = QFileInfo(translator->filePath()).completeBaseName();
            translator->setParent(QCoreApplication::instance());
            QCoreApplication::installTranslator(translator.release());
            return fileName.mid(name.size() + 1);
        }
    }
    return {};
}

// The "translations" folder of each place the program's data is looked for, as for the help.
QStringList TranslationFolders() {
    QStringList folders;
    const std::string beside = QCoreApplication::applicationDirPath().toStdString();
    for (const std::string& place : ProgramDataFolders(beside)) {
        folders.append(QString::fromStdString(place) + QStringLiteral("translations"));
    }
    return folders;
}

}  // namespace

void InstallTranslations(std::initializer_list<const char*> qtCatalogues) {
    const QLocale locale = QLocale::system();
    if (SpeaksSourceLanguage(locale)) {
        return;
    }
    SpokenLanguage() = InstallFrom(locale, QString::fromStdString(RunningProgram().folderName),
                                   TranslationFolders());
    const QStringList qtFolder = {QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const char* catalogue : qtCatalogues) {
        InstallFrom(locale, QString::fromLatin1(catalogue), qtFolder);
    }
}

const QString& ProgramLanguage() {
    return SpokenLanguage();
}
