// The program's texts and Qt's in one of the languages Korvel ships, installed as a start in that
// language installs them, for tests that look at the program in that language. Header only: the
// catalogues are found in the build of the test program that includes it.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

class SpokenLanguage {
  public:
    SpokenLanguage() = default;
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
    ~SpokenLanguage() { Silence(); }

    // Installs the catalogues of `language` ("de"), in place of those installed before; none for
    // English, the source (an empty language). A catalogue that does not load fails the test.
    void Speak(const QString& language) {
        Silence();
        if (language.isEmpty()) {
            return;
        }
        const struct {
            QString name;
            QString folder;
        } catalogues[] = {
            {"korvel", KORVEL_BINARY_DIR "/bin/translations"},
            {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        };
        for (const auto& catalogue : catalogues) {
            auto translator = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator->load(catalogue.name + '_' + language, catalogue.folder))
                << catalogue.name.toStdString() << " " << language.toStdString();
            QCoreApplication::installTranslator(translator.get());
            Translators.push_back(std::move(translator));
        }
    }
    void Silence() {
        for (const auto& translator : Translators) {
            QCoreApplication::removeTranslator(translator.get());
        }
        Translators.clear();
    }

  private:
    std::vector<std::unique_ptr<QTranslator>> Translators;
};
