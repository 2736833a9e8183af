// The program in the user's language: the translations a start in a given environment loads,
// and what every shipped translation keeps of its English source.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/program_identity.h"
#include "platform/core/resource_texts_p.h"
#include "platform/core/string_table.h"
#include "platform/core/translation.h"
#include "resources/resources.h"
#include "support/no_print_server.h"

namespace {

const QStringList kLanguages = {"de", "fr", "es"};

struct Message {
    QString translation;
    bool finished = false;
};
// (context, source) to its translation.
using Catalogue = std::map<std::pair<QString, QString>, Message>;

Catalogue ReadCatalogue(const QString& language) {
    QFile file(QStringLiteral(KORVEL_SOURCE_DIR "/translations/korvel_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = !xml.attributes().value("type").isEmpty();
            Message& message = catalogue[{context, source}];
            message.translation = xml.readElementText();
            message.finished = !unfinished && !message.translation.isEmpty();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return catalogue;
}

// What a start with `settings` (NAME=value) shows, as the probe writes it: "menu", "title",
// "cancel", "print".
std::map<QString, QString> StartWith(const QStringList& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : settings) {
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("CUPS_SERVER", kNoPrintServer);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(KORVEL_LANGUAGE_PROBE), QStringList());
    EXPECT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    std::map<QString, QString> shown;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n')) {
        if (line.contains('=')) {
            shown[line.section('=', 0, 0)] = line.section('=', 1);
        }
    }
    return shown;
}

TEST(Translations, StartInTheLanguageTheEnvironmentNames) {
    const struct {
        QStringList settings;
        QString menu;
        QString title;
        QString cancel;  // Qt's own texts beside the program's
        QString print;
    } rows[] = {
        {{"LANG=de_DE.UTF-8"}, "&Datei", "Korvel Notenpapier-Drucker", "Abbrechen", "Drucken"},
        {{"LANG=fr_FR.UTF-8"},
         "&Fichier",
         "Korvel, impression de papier à musique",
         "Annuler",
         "Imprimer"},
        {{"LANG=es_ES.UTF-8"},
         "&Archivo",
         "Korvel: impresión de papel pautado",
         "Cancelar",
         "Imprimir"},
        // A country of its own takes its language's translation.
        {{"LANG=de_AT.UTF-8"}, "&Datei", "Korvel Notenpapier-Drucker", "Abbrechen", "Drucken"},
        // LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
        {{"LANG=de_DE.UTF-8", "LANGUAGE=fr"},
         "&Fichier",
         "Korvel, impression de papier à musique",
         "Annuler",
         "Imprimer"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"},
         "&Archivo",
         "Korvel: impresión de papel pautado",
         "Cancelar",
         "Imprimir"},
        {{"LANG=C", "LC_MESSAGES=fr_FR.UTF-8"},
         "&Fichier",
         "Korvel, impression de papier à musique",
         "Annuler",
         "Imprimer"},
        {{"LANG=en_GB.UTF-8", "LANGUAGE=de"},
         "&Datei",
         "Korvel Notenpapier-Drucker",
         "Abbrechen",
         "Drucken"},
        // English, and the C locale, whatever LANGUAGE says there.
        {{"LANG=en_US.UTF-8"}, "&File", "Korvel manuscript printer", "Cancel", "Print"},
        {{"LANG=C"}, "&File", "Korvel manuscript printer", "Cancel", "Print"},
        {{"LANG=POSIX"}, "&File", "Korvel manuscript printer", "Cancel", "Print"},
        {{}, "&File", "Korvel manuscript printer", "Cancel", "Print"},
        {{"LANG=C.UTF-8", "LANGUAGE=de"}, "&File", "Korvel manuscript printer", "Cancel", "Print"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=C"}, "&File", "Korvel manuscript printer", "Cancel", "Print"},
        // A language Korvel does not speak: its own texts in English, Qt's in that language.
        {{"LANG=it_IT.UTF-8"}, "&File", "Korvel manuscript printer", "Annulla", "Stampa"},
    };
    for (const auto& row : rows) {
        std::map<QString, QString> shown = StartWith(row.settings);
        const std::string where = row.settings.join(' ').toStdString();
        EXPECT_EQ(shown["menu"], row.menu) << where;
        EXPECT_EQ(shown["title"], row.title) << where;
        EXPECT_EQ(shown["cancel"], row.cancel) << where;
        EXPECT_EQ(shown["print"], row.print) << where;
    }
}

// The help speaks as the window does: the book of the language the program's texts were chosen
// in, the English one where that language has no book.
TEST(Translations, TheHelpBookIsChosenAsTheLanguageIs) {
    const struct {
        QStringList settings;
        QString book;
    } rows[] = {
        {{"LANG=de_DE.UTF-8"}, "korvel_de.qhc"},
        {{"LANG=de_AT.UTF-8"}, "korvel_de.qhc"},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=de"}, "korvel_de.qhc"},
        {{"LANG=fr_CA.UTF-8"}, "korvel_fr.qhc"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=C"}, "korvel.qhc"},
        {{"LANG=en_US.UTF-8"}, "korvel.qhc"},
        {{"LANG=es_MX.UTF-8"}, "korvel_es.qhc"},
        // A language Korvel does not speak.
        {{"LANG=it_IT.UTF-8"}, "korvel.qhc"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(StartWith(row.settings)["help"], row.book)
            << row.settings.join(' ').toStdString();
    }
}

// The marks a program fills in or reads in a text, in the order they stand: printf's in turn,
// Qt's %1 to %9 by number.
struct Marks {
    QStringList inTurn;
    QStringList numbered;
    int lineEnds = 0;
    int ampersands = 0;
    int leadingBlanks = 0;
    bool operator==(const Marks&) const = default;
};

Marks MarksOf(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%(l?[sd]|[1-9])"));
    Marks marks;
    for (const QRegularExpressionMatch& found : mark.globalMatch(text)) {
        (found.captured(1).front().isDigit() ? marks.numbered : marks.inTurn) << found.captured(0);
    }
    marks.numbered.sort();
    marks.lineEnds = static_cast<int>(text.count('\n'));
    marks.ampersands = static_cast<int>(text.count('&'));
    while (marks.leadingBlanks < text.size() && text[marks.leadingBlanks] == ' ') {
        ++marks.leadingBlanks;
    }
    return marks;
}

std::string Describe(const Marks& marks) {
    return (marks.inTurn.join(' ') + " | " + marks.numbered.join(' ') +
            QStringLiteral(" | %1 line ends, %2 &, %3 blanks first")
                .arg(marks.lineEnds)
                .arg(marks.ampersands)
                .arg(marks.leadingBlanks))
        .toStdString();
}

TEST(Translations, EveryTranslationIsFinishedAndKeepsItsSourceMarks) {
    for (const QString& language : kLanguages) {
        const Catalogue catalogue = ReadCatalogue(language);
        EXPECT_GT(catalogue.size(), 100u) << language.toStdString();
        for (const auto& [key, message] : catalogue) {
            const std::string where = language.toStdString() + " " + key.first.toStdString() +
                                      ": " + key.second.toStdString();
            EXPECT_TRUE(message.finished) << where;
            EXPECT_EQ(Describe(MarksOf(message.translation)), Describe(MarksOf(key.second)))
                << where << " -> " << message.translation.toStdString();
            // A mnemonic marks a letter, never the end or a blank.
            const qsizetype at = message.translation.indexOf('&');
            if (at >= 0) {
                EXPECT_TRUE(at + 1 < message.translation.size() &&
                            message.translation[at + 1].isLetterOrNumber())
                    << where;
            }
        }
    }
}

// The built translations, as the program loads them, hold every text of the resources; each
// string of the string table stays within the 255 bytes the program loads a string into.
TEST(Translations, EveryResourceTextIsTranslatedAndEveryStringFitsItsBuffer) {
    const ResourceSet& resources = KorvelResources();
    const std::vector<std::string_view> texts = TranslatableTexts(resources);
    ASSERT_GT(texts.size(), 50u);
    for (const QString& language : kLanguages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(
            QStringLiteral(KORVEL_BINARY_DIR "/bin/translations/korvel_%1.qm").arg(language)));
        for (const std::string_view text : texts) {
            const std::string source(text);
            EXPECT_FALSE(translator.translate(kResourceContext, source.c_str()).isEmpty())
                << language.toStdString() << ": " << source;
        }
        for (const StringEntry& entry : resources.strings) {
            const std::string source(entry.text);
            EXPECT_LE(translator.translate(kResourceContext, source.c_str()).toUtf8().size(), 255)
                << language.toStdString() << ": " << source;
        }
    }
}

// The translators see what the user reads, once each; the program's name and its version line
// read the same in every language, and values, icons and frames are no text to translate.
TEST(Translations, TheTextsToTranslateAreWhatTheUserReads) {
    const std::vector<std::string_view> texts = TranslatableTexts(KorvelResources());
    const std::string versionLine = "Version " + RunningProgram().version;
    const auto has = [&texts](std::string_view text) {
        return std::count(texts.begin(), texts.end(), text);
    };
    const struct {
        std::string_view text;
        long times;
    } rows[] = {
        {"&File", 1},
        {"P&rint Setup", 1},  // in two menus, once for the translators
        {"About Korvel", 1},
        {"Now printing Page %d of", 1},
        {"Validator error", 1},
        {"Korvel", 0},
        {versionLine, 0},  // the About box's version line, filled in from the line below
        {"Version %s", 1},
        {"0 mm", 0},  // an edit's value
        {"2", 0},     // an icon's number
        {"", 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(has(row.text), row.times) << row.text;
    }
}

// Alt with a letter reaches one item of a menu, one control of a dialog.
TEST(Translations, MnemonicsStayUniqueInEachMenuAndDialog) {
    const ResourceSet& resources = KorvelResources();
    for (const QString& language : kLanguages) {
        const Catalogue catalogue = ReadCatalogue(language);
        const auto check = [&](const std::string& where,
                               const std::vector<std::string_view>& texts) {
            std::map<QChar, QString> taken;
            for (const std::string_view text : texts) {
                const auto found = catalogue.find({QString::fromLatin1(kResourceContext),
                                                   QString::fromUtf8(text.data(), text.size())});
                if (found == catalogue.end()) {
                    continue;
                }
                const QString& shown = found->second.translation;
                const qsizetype at = shown.indexOf('&');
                if (at < 0 || at + 1 >= shown.size()) {
                    continue;
                }
                const QChar key = shown[at + 1].toLower();
                EXPECT_FALSE(taken.contains(key))
                    << language.toStdString() << " " << where << ": " << shown.toStdString()
                    << " and " << taken[key].toStdString();
                taken[key] = shown;
            }
        };
        for (const MenuTemplate& menu : resources.menus) {
            std::vector<std::string_view> bar;
            for (const PopupTemplate& popup : menu.popups) {
                bar.push_back(popup.text);
                std::vector<std::string_view> items;
                for (const MenuItemTemplate& item : popup.items) {
                    items.push_back(item.text);
                }
                check("menu " + std::string(popup.text), items);
            }
            check("menu bar", bar);
        }
        for (const DialogTemplate& dialog : resources.dialogs) {
            std::vector<std::string_view> controls;
            for (const ControlTemplate& control : dialog.controls) {
                controls.push_back(control.text);
            }
            check("dialog " + std::string(dialog.caption), controls);
        }
    }
}

TEST(WholeCharactersWithin, CutsBeforeACharacterItWouldSplit) {
    const struct {
        std::string text;
        std::size_t most;
        std::size_t length;
    } rows[] = {
        {"Linien", 4, 4},
        {"Linien", 10, 6},
        {"", 3, 0},
        {"Gr\xc3\xb6\xc3\x9f"
         "e",
         3, 2},  // "Größe": not half of the "ö"
        {"Gr\xc3\xb6\xc3\x9f"
         "e",
         4, 4},
        {"Gr\xc3\xb6\xc3\x9f"
         "e",
         5, 4},
        {"\xe2\x99\xab!", 2, 0},  // a three-byte note sign
        {"\xe2\x99\xab!", 3, 3},
        {"a\xf0\x9d\x84\x9e", 4, 1},  // a four-byte G clef
        {"a\xf0\x9d\x84\x9e", 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WholeCharactersWithin(row.text, row.most), row.length)
            << row.text << " within " << row.most;
    }
}

}  // namespace
