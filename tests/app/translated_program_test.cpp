// Korvel in every language it ships: each dialog shows each of its texts whole (no label, button,
// radio button or group title is cut by its rectangle, no control lies outside its dialog), and
// a message is in the language throughout, the system's reason included.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/paper_size_dialog.h"
#include "platform/core/string_table.h"
#include "platform/print/printing_dialog_p.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/no_print_server.h"

namespace {

QString WithoutMnemonic(QString text) {
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove('&')
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// What of `widget`'s text its rectangle cuts off, or nothing.
std::string CutText(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle* style = widget.style();
    QString text;
    int room = 0;
    int needed = 0;
    bool tooLow = false;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        text = WithoutMnemonic(label->text());
        const QRect inside = label->contentsRect();
        const QRect drawn =
            label->wordWrap()
                ? metrics.boundingRect(inside, int(label->alignment()) | Qt::TextWordWrap, text)
                : metrics.boundingRect(text);
        room = inside.width();
        needed = drawn.width();
        tooLow = drawn.height() > inside.height();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        text = WithoutMnemonic(button->text());
        needed = metrics.horizontalAdvance(text);
        room = button->width();
        if (qobject_cast<const QRadioButton*>(button) != nullptr) {
            room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        } else if (qobject_cast<const QCheckBox*>(button) != nullptr) {
            room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        } else {
            room -= style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        }
        tooLow = metrics.height() > button->height();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        text = WithoutMnemonic(group->title());
        needed = metrics.horizontalAdvance(text);
        room = group->width();
    }
    if (text.isEmpty() || (needed <= room && !tooLow)) {
        return {};
    }
    return "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " pixels across of " +
           std::to_string(room) + (tooLow ? ", and more lines than it has" : "");
}

// Every text `dialog` shows that is cut, and every control outside it.
std::vector<std::string> CutTexts(const QWidget& dialog) {
    std::vector<std::string> cut;
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        if (!child->isVisible()) {
            continue;
        }
        if (std::string why = CutText(*child); !why.empty()) {
            cut.push_back(why);
        }
        if (child->parentWidget() == &dialog && !dialog.rect().contains(child->geometry())) {
            cut.push_back(child->objectName().toStdString() + " lies outside the dialog");
        }
    }
    return cut;
}

class TranslatedProgramTest : public MainWindowTest {
  protected:
    // The program's texts and Qt's in `language`, as a start in that language installs them;
    // English, the source, with none.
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
    void TearDown() override {
        MainWindowTest::TearDown();
        Silence();
    }

    std::vector<std::unique_ptr<QTranslator>> Translators;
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
        {"Unknown Paper Size", 0,
         [&] {
             DlgPaperSize dialog(&Client(), &paper, 0);
             dialog.Execute();
         }},
    };
    for (const QString language : {"", "de", "fr", "es"}) {
        App.reset();
        Speak(language);
        StartProgram();
        for (const auto& row : dialogs) {
            InDialog(
                row.name, row.command,
                [&](QDialog& dialog) {
                    for (const std::string& cut : CutTexts(dialog)) {
                        ADD_FAILURE() << language.toStdString() << " " << row.name << ": " << cut;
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
        Messages.calls.clear();
        Speak(row.language);
        StartProgram();
        ChooseMenuItem(CM_SAVESETTINGS);
        ASSERT_EQ(Messages.calls.size(), 1u) << row.language.toStdString();
        EXPECT_EQ(Messages.calls[0].text.substr(0, row.message.size()), row.message);
    }
}

// The test sees a cut text: a label given more than its rectangle holds.
TEST_F(TranslatedProgramTest, SeesATextItsRectangleCuts) {
    StartProgram();
    InDialog("Manuscript Design", CM_DESIGN, [](QDialog& dialog) {
        EXPECT_TRUE(CutTexts(dialog).empty());
        auto* label = dialog.findChildren<QLabel*>().front();
        label->setText(label->text().repeated(6));
        EXPECT_EQ(CutTexts(dialog).size(), 1u);
    });
}

}  // namespace
