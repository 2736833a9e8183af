// The Page Text dialog as the user meets it: reached from the Settings menu on an A4 page, driven
// by keys and clicks: its lists and boxes showing the design's texts, OK taking what was chosen
// and typed (the preview drawn again, the save writing the keys), Cancel taking nothing, a text
// that cannot stand on its line refused at its box with its message, and help.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "layout/page_text.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/event_waits.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/sheet_view.h"

namespace {

constexpr std::int16_t kA4 = 9;

QComboBox* List(QWidget& dialog, int id) {
    return dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(id));
}

QStringList Entries(QWidget& dialog, int id) {
    QStringList entries;
    for (int row = 0; row < List(dialog, id)->count(); ++row)
        entries << List(dialog, id)->itemText(row);
    return entries;
}

// Chooses entry `index` of the list with the keys, as a user would: Home, then the arrow down.
void Choose(QWidget& dialog, int id, int index) {
    QComboBox* list = List(dialog, id);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int press = 0; press < index; ++press)
        QTest::keyClick(list, Qt::Key_Down);
    Settle();
}

class PageTextDialogTest : public MainWindowTest {
  protected:
    bool PageTextDialog(const std::function<void(QDialog&)>& steps) {
        return InDialog("page text", CM_PAGETEXT, steps);
    }
    const PageText& Shown() const { return Client().GetDesign().Text; }
};

TEST_F(PageTextDialogTest, OpensOnTheDesignsTextsAndOkTakesWhatWasChosen) {
    StartProgram(PaperSetup(kA4));
    const bool closed = PageTextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Page Text");
        EXPECT_EQ(Entries(dialog, IDC_PAGE_TITLE_PLACE),
                  (QStringList{"None", "On the first page", "On every page"}));
        EXPECT_EQ(Entries(dialog, IDC_PAGE_LYRICS),
                  (QStringList{"None", "Under each stave", "Under each system"}));
        EXPECT_EQ(Entries(dialog, IDC_PAGE_NUMBERS),
                  (QStringList{"None", "The page's number: 3", "Of the pages: 3 / 20"}));
        for (const int id :
             {IDC_PAGE_TITLE_PLACE, IDC_PAGE_NAME_DATE, IDC_PAGE_LYRICS, IDC_PAGE_NUMBERS}) {
            EXPECT_EQ(List(dialog, id)->currentIndex(), 0) << id;
        }
        EXPECT_EQ(EditControl(dialog, IDC_PAGE_LYRIC_DISTANCE)->text(), "8 mm");
        EXPECT_EQ(EditControl(dialog, IDC_PAGE_TITLE)->text(), "");

        Choose(dialog, IDC_PAGE_TITLE_PLACE, 2);
        // Typed as it is: capitals, accents, and markup that stays text.
        Retype(dialog, IDC_PAGE_TITLE, QStringLiteral("Étude <b>No. 1</b>"));
        Choose(dialog, IDC_PAGE_NAME_DATE, 1);
        Choose(dialog, IDC_PAGE_LYRICS, 1);
        Retype(dialog, IDC_PAGE_LYRIC_DISTANCE, "6,5");
        Retype(dialog, IDC_PAGE_FOOTER, QStringLiteral("© Musikschule Nord"));
        Choose(dialog, IDC_PAGE_NUMBERS, 1);
        Click(dialog, IDOK);
    });
    ASSERT_TRUE(closed);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(Shown(), (PageText{.TitleOn = TitlePlace::EveryPage,
                                 .Title = "Étude <b>No. 1</b>",
                                 .NameAndDate = true,
                                 .Lyrics = LyricPlace::EachStave,
                                 .LyricDistance = 6500,
                                 .Footer = "© Musikschule Nord",
                                 .Numbers = PageNumbering::Plain}));
    EXPECT_GT(PaintsAfterEvents(), 0);

    ChooseMenuItem(CM_SAVESETTINGS);
    const std::string saved = SettingsText();
    EXPECT_NE(saved.find("TitleLine=every\nTitleText=\"Étude <b>No. 1</b>\"\nNameDateLines=1\n"
                         "LyricLines=stave\nLyricDistance=6500\nFooterText=\"© Musikschule "
                         "Nord\"\nPageNumbers=page\n"),
              std::string::npos)
        << saved;

    // Opened again, it shows what was taken; Cancel and Escape take nothing.
    for (const bool escape : {false, true}) {
        PageTextDialog([escape](QDialog& dialog) {
            EXPECT_EQ(List(dialog, IDC_PAGE_TITLE_PLACE)->currentIndex(), 2);
            EXPECT_EQ(EditControl(dialog, IDC_PAGE_LYRIC_DISTANCE)->text(), "6.5 mm");
            Choose(dialog, IDC_PAGE_LYRICS, 2);
            Retype(dialog, IDC_PAGE_TITLE, "Other");
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(Shown().Title, "Étude <b>No. 1</b>");
        EXPECT_EQ(Shown().Lyrics, LyricPlace::EachStave);
    }
}

// Each text that cannot be drawn is refused at OK with its message, the focus in the box to mend,
// and the design keeps its texts; mended, OK takes it.
TEST_F(PageTextDialogTest, ATextThatCannotStandOnItsLineIsRefusedAtItsBox) {
    const struct {
        const char* name;
        int box;
        QString typed;
        std::string message;
        QString mended;
    } rows[] = {
        {"a title too wide", IDC_PAGE_TITLE, QString(80, QLatin1Char('W')),
         "The title does not fit its line. Shorten it, or make the room between the margins "
         "wider.",
         "Etude"},
        {"a footer too wide", IDC_PAGE_FOOTER, QString(50, QLatin1Char('W')),
         "The footer and the page number do not fit their line. Shorten the footer, or make the "
         "room between the margins wider.",
         "School"},
        {"a lyric distance too small", IDC_PAGE_LYRIC_DISTANCE, "0.5",
         "Please enter the lyric distance, 1 mm to 50 mm.", "5"},
        // The default design's staves are 12 mm apart: a lyric line 12 mm under one is on the
        // next.
        {"a lyric line on the next stave", IDC_PAGE_LYRIC_DISTANCE, "12",
         "The lyric lines run into the staves below them. Make the lyric distance smaller or the "
         "space between the staves larger.",
         "11.9"},
    };
    StartProgram(PaperSetup(kA4));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Messages.calls.clear();
        const PageText before = Shown();
        const bool closed = PageTextDialog([&](QDialog& dialog) {
            Choose(dialog, IDC_PAGE_TITLE_PLACE, 1);
            Choose(dialog, IDC_PAGE_LYRICS, 2);
            Retype(dialog, row.box, row.typed);
            Click(dialog, IDOK);
            ASSERT_EQ(Messages.calls.size(), 1u);
            EXPECT_EQ(Messages.calls[0].text, row.message);
            EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), EditControl(dialog, row.box));
            EXPECT_EQ(Shown(), before);
            Retype(dialog, row.box, row.mended);
            Click(dialog, IDOK);
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Shown().TitleOn, TitlePlace::FirstPage);
    }
}

// A control character can only come in by pasting: it is refused at OK like a text too wide.
TEST_F(PageTextDialogTest, APastedControlCharacterIsRefused) {
    StartProgram(PaperSetup(kA4));
    const bool closed = PageTextDialog([&](QDialog& dialog) {
        EditControl(dialog, IDC_PAGE_FOOTER)->setText(QStringLiteral("a\tb"));
        Click(dialog, IDOK);
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text,
                  "The footer holds a control character. Type the footer as one line of text.");
        EXPECT_EQ(QApplication::focusWidget(), EditControl(dialog, IDC_PAGE_FOOTER));
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(Shown(), PageText{});
}

// The preview follows the dialog's OK at true size: the name line 25.4 + 12 + 6 mm down under a
// title line to write on (25.4 + 8 mm), the first stave 22 mm lower than before (from 47.4 mm)
// and a lyric line 8 mm under its bottom line (63.4 mm).
TEST_F(PageTextDialogTest, ThePreviewShowsTheTextsAtTrueSize) {
    StartProgram(PaperSetup(kA4));
    const auto rowsShown = [this](const std::vector<double>& millimetres) {
        const SeenSheet seen = SeeSheet(Client());
        const double perMm = PixelsPerMm(*Client().Widget());
        for (const double mm : millimetres) {
            const bool found = std::any_of(seen.lines.begin(), seen.lines.end(), [&](auto& line) {
                return std::abs(line.top - mm * perMm) <= 1.5 &&
                       seen.ShowsRows(line.top, line.bottom);
            });
            if (!found)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(rowsShown({25.4, 33.4}));
    ASSERT_FALSE(rowsShown({43.4}));
    ASSERT_TRUE(PageTextDialog([](QDialog& dialog) {
        Choose(dialog, IDC_PAGE_TITLE_PLACE, 2);
        Choose(dialog, IDC_PAGE_NAME_DATE, 1);
        Choose(dialog, IDC_PAGE_LYRICS, 2);
        Click(dialog, IDOK);
    }));
    PaintsAfterEvents();
    EXPECT_TRUE(rowsShown({33.4, 43.4, 47.4, 49.4, 51.4, 53.4, 55.4, 63.4}));
    EXPECT_FALSE(rowsShown({25.4}));
}

// A stored title too wide for the page it is shown on is drawn as the line to write a title on,
// and the status line says why (of the first text that cannot be drawn; the footer too wide
// beside it is left out, as the layout's own test shows).
TEST_F(PageTextDialogTest, AStoredTextTooWideForThePageIsLeftOutWithANote) {
    StartProgram(PaperSetup(kA4), "TitleLine=every\nTitleText=\"" + std::string(80, 'W') +
                                      "\"\nFooterText=\"" + std::string(60, 'W') + "\"\n");
    ASSERT_TRUE(WaitFor([this] { return !StatusNote().empty(); })) << "no note";
    EXPECT_EQ(StatusNote(),
              "The title does not fit its line. Shorten it, or make the room "
              "between the margins wider.");
    PaintsAfterEvents();
    const SeenSheet seen = SeeSheet(Client());
    const double perMm = PixelsPerMm(*Client().Widget());
    ASSERT_FALSE(seen.lines.empty());
    // The line to write on, over the middle half of the 159.2 mm between the margins.
    EXPECT_NEAR(seen.lines.front().top, 33.4 * perMm, 1.5);
    EXPECT_NEAR(seen.lines.front().lastColumn - seen.lines.front().firstColumn, 79.6 * perMm, 2);
    // The stored texts stay as they were until the user types others.
    EXPECT_EQ(Client().GetDesign().Text.Title, std::string(80, 'W'));
}

TEST_F(PageTextDialogTest, HelpOpensThePageTextTopic) {
    StartProgram(PaperSetup(kA4));
    PageTextDialog([&](QDialog& dialog) {
        Click(dialog, IDHELP);
        ASSERT_EQ(Help.calls.size(), 1u);
        EXPECT_EQ(Help.calls[0].command, HELP_KEY);
        EXPECT_EQ(Help.calls[0].keyword, "page text");
        Click(dialog, IDCANCEL);
    });
}

}  // namespace
