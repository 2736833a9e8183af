// Korvel in every language it ships: each dialog and the status line show each of their texts
// whole (no label, button, radio button, check box, group title or list entry is cut by its
// control, no one-line label wraps, no control lies outside its dialog), at the screen's own scale
// and at twice it; the About box speaks the language; and a message is in the language
// throughout, the system's reason included.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/paper_size_dialog.h"
#include "platform/core/string_table.h"
#include "platform/core/translation.h"
#include "platform/print/printing_dialog_p.h"
#include "platform/ui/colour_dialog.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/no_print_server.h"
#include "support/scaled_run.h"
#include "support/spoken_language.h"
#include "support/text_fit.h"

namespace {

class TranslatedProgramTest : public MainWindowTest {
  protected:
    void Speak(const QString& language) { Language.Speak(language); }
    void TearDown() override {
        MainWindowTest::TearDown();
        Language.Silence();
    }

    SpokenLanguage Language;
};

TEST_F(TranslatedProgramTest, EveryDialogShowsEachTextWholeInEveryLanguage) {
    PaperEntry paper{};
    const struct {
        const char* name;
        unsigned command;
        std::function<void()> open;
    } dialogs[] = {
        {"Manuscript Design", CM_DESIGN, {}},
        {"Staff Style", CM_STAFFSTYLE, {}},
        {"Page Text", CM_PAGETEXT, {}},
        {"Calibrate Screen", CM_CALIBRATESCREEN, {}},
        {"Default Units", CM_UNITS, {}},
        {"About", CM_ABOUT, {}},
        {"Print Setup", CM_PRINTSETUP, {}},
        {"Print", CM_PRINT, {}},
        {"Colour", 0, [&] { ChooseColour(Client().GetHandle(), 0x808080, "Staff colour"); }},
        {"Unknown Paper Size", 0,
         [&] {
             DlgPaperSize dialog(&Client(), &paper, 0);
             dialog.Execute();
         }},
    };
    for (const QString language : {"", "de", "fr", "es"}) {
        App.reset();
        Speak(language);
        // The hints beside a box, given room for two lines for a larger font, take one in every
        // language.
        QStringList oneLineTexts;
        for (const char* hint : {"for example 5+6t", "times the line spacing"}) {
            oneLineTexts << QCoreApplication::translate(kResourceContext, hint);
        }
        StartProgram();
        // Measured at the scale this run was started at, in its device pixels.
        ASSERT_EQ(Frame().Widget()->devicePixelRatioF(), ScaledRunFactor());
        for (const auto& row : dialogs) {
            InDialog(
                row.name, row.command,
                [&](QDialog& dialog) {
                    for (const std::string& cut : CutTexts(dialog)) {
                        ADD_FAILURE() << language.toStdString() << " " << row.name << ": " << cut;
                    }
                    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                        EXPECT_FALSE(oneLineTexts.contains(label->text()) &&
                                     WrapsOntoASecondLine(*label))
                            << language.toStdString() << " " << row.name << ": \""
                            << label->text().toStdString() << "\" wraps onto a second line";
                    }
                },
                row.open);
        }
        // The "Printing" dialog, before the first page and at a page.
        TPrintingDialog printing(&Client());
        printing.Start(LoadResourceString(IDS_PRINTOUT_TITLE), "PDF file", "sheet.pdf");
        Settle();
        for (int page : {0, 3}) {
            if (page > 0) {
                printing.SetPage(page);
                Settle();
            }
            for (const std::string& cut : CutTexts(*printing.Widget())) {
                ADD_FAILURE() << language.toStdString() << " Printing, page " << page << ": "
                              << cut;
            }
        }
        printing.Finish();
    }
}

TEST_F(TranslatedProgramTest, AFailedSaveIsToldInTheLanguageThroughout) {
    // A plain file takes the name the folder needs, so creating the folder fails and the save has
    // to report it.
    Folder.Write("config/korvel", "a file where the configuration folder should be");
    const std::string folder = Folder.Path() + "config/korvel";
    const std::string file = folder + "/korvel.ini";
    const struct {
        QString language;
        std::string message;  // up to the system's own words
    } rows[] = {
        {"", "The manuscript settings could not be saved to \"" + file + "\": The folder \"" +
                 folder + "\" could not be made: "},
        {"de", "Die Notenpapier-Einstellungen konnten nicht in „" + file +
                   "“ gespeichert werden: Der Ordner „" + folder +
                   "“ konnte nicht angelegt werden: "},
        {"fr", "Les paramètres du papier à musique n’ont pas pu être enregistrés dans « " + file +
                   " » : Le dossier « " + folder + " » n’a pas pu être créé : "},
        {"es", "No se pudo guardar la configuración del papel pautado en «" + file +
                   "»: No se pudo crear la carpeta «" + folder + "»: "},
    };
    for (const auto& row : rows) {
        App.reset();
        // Cleared for each language, so that the count of one below belongs to this save.
        Messages.calls.clear();
        Speak(row.language);
        StartProgram();
        ChooseMenuItem(CM_SAVESETTINGS);
        ASSERT_EQ(Messages.calls.size(), 1u) << row.language.toStdString();
        // The system's own reason follows the prefix and varies, so it is not compared. A message
        // shorter than the prefix gives a shorter substring and fails the comparison.
        EXPECT_EQ(Messages.calls[0].text.substr(0, row.message.size()), row.message);
    }
}

// The measure sees each way a text is cut: a label given more than its rectangle holds, a label
// one line high whose text wraps onto a second, a list entry wider than its box, and a button's
// text wider than the button.
TEST_F(TranslatedProgramTest, SeesATextItsControlCuts) {
    const struct {
        const char* name;
        std::function<void(QDialog&)> spoil;
    } rows[] = {
        {"label far too long",
         [](QDialog& dialog) {
             auto* label = dialog.findChildren<QLabel*>().front();
             label->setText(label->text().repeated(6));
         }},
        {"label of one line wrapped",
         [](QDialog& dialog) {
             for (QLabel* label : dialog.findChildren<QLabel*>()) {
                 if (label->text() == "Space &inside system") {
                     label->setText(label->text() + " " + label->text());
                     return;
                 }
             }
             ADD_FAILURE() << "no label of the space inside the system";
         }},
        {"list entry too wide",
         [](QDialog& dialog) {
             auto* box = dialog.findChildren<QComboBox*>().front();
             box->addItem(QString(60, 'm'));
         }},
        {"button text too wide",
         [](QDialog& dialog) {
             auto* button = dialog.findChildren<QPushButton*>().front();
             button->setText(QString(20, 'm'));
         }},
    };
    StartProgram();
    for (const auto& row : rows) {
        InDialog("Staff Style", CM_STAFFSTYLE, [&row](QDialog& dialog) {
            EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
            row.spoil(dialog);
            EXPECT_EQ(CutTexts(dialog).size(), 1u) << row.name;
        });
    }
}

// The status line in every language: the whole page's scale beside a note of a stored style drawn
// otherwise than stored, each whole in the window as it first opens.
TEST_F(TranslatedProgramTest, TheStatusLineShowsItsTextsWholeInEveryLanguage) {
    for (const QString language : {"", "de", "fr", "es"}) {
        App.reset();
        Speak(language);
        StartProgram(PaperSetup(9), "NumberStaves=1\nSystem=5+x\n");
        ChooseMenuItem(CM_WHOLEPAGE);
        ASSERT_TRUE(WaitFor([this] { return !StatusNote().empty(); })) << "no note";
        Settle();
        auto* frame = static_cast<QMainWindow*>(Frame().Widget());
        QStringList shown;
        for (const QLabel* label : frame->statusBar()->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                shown << label->text();
            }
        }
        EXPECT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
        // The line grows for a note of two lines, and only then.
        const auto* note = frame->statusBar()->findChild<QLabel*>("statusNote");
        ASSERT_NE(note, nullptr);
        const auto lines = [note](int height) {
            return qRound(double(height) / note->fontMetrics().lineSpacing());
        };
        EXPECT_EQ(lines(note->height()), lines(note->heightForWidth(note->width())))
            << language.toStdString() << ": " << note->text().toStdString();
        for (const std::string& cut : CutTexts(*frame->statusBar())) {
            ADD_FAILURE() << language.toStdString() << " status line: " << cut;
        }
    }
}

// Help > About by keys in German: the box says the version in one text, the copyright, the
// licence and the address; Esc closes it.
TEST_F(TranslatedProgramTest, TheAboutBoxSpeaksTheLanguageAndEscClosesIt) {
    Speak("de");
    StartProgram();
    auto* frame = static_cast<QMainWindow*>(Frame().Widget());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame, kEventWait));
    QString caption;
    QStringList texts;
    bool closedByEsc = false;
    WhenModalShown([&](QWidget* about) {
        caption = about->windowTitle();
        for (const QLabel* label : about->findChildren<QLabel*>()) {
            texts << label->text();
        }
        QTest::keyClick(about, Qt::Key_Escape);
        closedByEsc = WaitFor([about] { return !about->isVisible(); });
    });
    QTest::keyClick(frame, Qt::Key_H, Qt::AltModifier);
    QMenu* help = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        help = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return help != nullptr;
    }));
    EXPECT_EQ(help->title(), "&Hilfe");
    QTest::keyClick(help, Qt::Key_B);  // "Ü&ber Korvel"
    ASSERT_TRUE(WaitFor([&] { return closedByEsc; }));
    EXPECT_EQ(caption, "Über Korvel");
    for (const QString& text : {QStringLiteral("Korvel"), QStringLiteral("Version " KORVEL_VERSION),
                                QStringLiteral("Copyright © 2026 die Korvel-Entwickler"),
                                QStringLiteral("Freie Software unter der MIT-Lizenz"),
                                QStringLiteral("https://korvel.org")}) {
        EXPECT_TRUE(texts.contains(text))
            << text.toStdString() << " in " << texts.join(" | ").toStdString();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The version is one text, its number where each language puts it: Spanish writes "Versión".
TEST_F(TranslatedProgramTest, TheVersionLineIsTranslatedWhole) {
    Speak("es");
    StartProgram();
    InDialog("About", CM_ABOUT, [](QDialog& dialog) {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            texts << label->text();
        }
        EXPECT_TRUE(texts.contains(QStringLiteral("Versión " KORVEL_VERSION)))
            << texts.join(" | ").toStdString();
    });
}

// The same measures at twice the scale, the dialogs and the status line as the user sees them on
// a screen of twice the pixels.
TEST(TranslatedProgramScaleTest, EveryDialogAndTheStatusLineShowTheirTextsWholeAtScaleTwo) {
    if (InScaledRun()) {
        GTEST_SKIP() << "the run at scale 2 itself";
    }
    ExpectPassAtScale("TranslatedProgramTest.EveryDialog*:TranslatedProgramTest.TheStatusLine*", 2,
                      "2");
}

}  // namespace
