// The program's .qm files and Qt's own, chosen by the interface languages the user's environment
// names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them).
#include "translations_p.h"

#include <QCoreApplication>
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

// Installs the translator of `name` for `locale` from the first of `folders` that has one; it
// belongs to the application.
void InstallFrom(const QLocale& locale, const QString& name, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            translator->setParent(QCoreApplication::instance());
            QCoreApplication::installTranslator(translator.release());
            return;
        }
    }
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
    InstallFrom(locale, QString::fromStdString(RunningProgram().folderName), TranslationFolders());
    const QStringList qtFolder = {QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const char* catalogue : qtCatalogues) {
        InstallFrom(locale, QString::fromLatin1(catalogue), qtFolder);
    }
}
