// The preview as a sheet in a scrolling view: reached by the keys, the wheel and the scroll bars,
// opened at the top, centred when small; Whole page fits the sheet into the window; the view
// chosen is kept in the settings file's window section.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/core/profile.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/menu.h"
#include "support/sheet_view.h"

namespace {

// The default design's margins and spaces, in millimetres.
constexpr double kTopMargin = 25.4;
constexpr double kSideMargin = 25.4;
constexpr double kStaveToStave = 20.0;
constexpr double kLineToLine = 2.0;
// Twelve staves fill an A4 page down to 253.4 mm, far below the first screenful.
constexpr int kStaves = 12;
constexpr char kTwelveStaves[] = "NumberStaves=12\n";
// Room around the sheet for its edge and shadow, in pixels.
constexpr int kDeskMargin = 8;

// The rows of the five lines of stave `stave` (from 0), at `pixelsPerMm`.
std::vector<double> StaveRows(int stave, double pixelsPerMm) {
    std::vector<double> rows;
    for (int line = 0; line < 5; ++line) {
        rows.push_back((kTopMargin + kStaveToStave * stave + kLineToLine * line) * pixelsPerMm);
    }
    return rows;
}

// Whether every one of `rows` shows as a ruled line of `seen`, each within a pixel and a half.
bool ShowsLinesAt(const SeenSheet& seen, const std::vector<double>& rows) {
    for (const double row : rows) {
        const bool found =
            std::any_of(seen.lines.begin(), seen.lines.end(), [&](const RuledLine& l) {
                return std::abs(l.top - row) <= 1.5 && seen.ShowsRows(l.top, l.bottom);
            });
        if (!found) {
            return false;
        }
    }
    return true;
}

class SheetViewTest : public MainWindowTest {
  protected:
    QAbstractScrollArea& View() const { return *SheetView(Client()); }
    QWidget& Sheet() const { return *Client().Widget(); }
    double DownMm() const { return PixelsPerMm(Sheet()); }
    double AcrossMm() const { return PixelsPerMm(Sheet(), true); }

    // What the status line's field says, empty when it is hidden or not there.
    QString StatusField() const {
        auto* field = Frame().Widget()->findChild<QLabel*>(QStringLiteral("statusField"));
        return field != nullptr && field->isVisible() ? field->text() : QString();
    }

    // Whether the View menu's item for `id` is checked.
    bool Checked(unsigned id) const {
        auto* frame = static_cast<QMainWindow*>(Frame().Widget());
        for (QAction* popup : frame->menuBar()->actions()) {
            for (QAction* item : popup->menu()->actions()) {
                if (item->data().toUInt() == id) {
                    return item->isCheckable() && item->isChecked();
                }
            }
        }
        ADD_FAILURE() << "no menu item " << id;
        return false;
    }
};

// One notch of the wheel, rolled towards the user, with the mouse over the sheet's middle.
void RollWheel(QWidget& sheet, QAbstractScrollArea& view, Qt::KeyboardModifiers modifiers) {
    const QPoint middle = sheet.mapFrom(view.viewport(), view.viewport()->rect().center());
    QWheelEvent roll(middle, sheet.mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                     modifiers, Qt::NoScrollPhase, false);
    // As from the window system: a roll the widget under the mouse leaves goes to its parents.
    QSpontaneKeyEvent::setSpontaneous(&roll);
    QApplication::instance()->notify(&sheet, &roll);
}

struct ScrollCase {
    const char* name;
    // One step of the user's, at the widget that has the keyboard.
    void (*step)(QWidget& focus, QWidget& sheet, QAbstractScrollArea& view);
    int mostSteps;  // the lowest stave shows after at most this many
};

const ScrollCase kDownCases[] = {
    {"Page Down",
     [](QWidget& focus, QWidget&, QAbstractScrollArea&) {
         QTest::keyClick(&focus, Qt::Key_PageDown);
     },
     3},
    {"End",
     [](QWidget& focus, QWidget&, QAbstractScrollArea&) { QTest::keyClick(&focus, Qt::Key_End); },
     1},
    {"the down arrow",
     [](QWidget& focus, QWidget&, QAbstractScrollArea&) { QTest::keyClick(&focus, Qt::Key_Down); },
     200},
    {"the wheel",
     [](QWidget&, QWidget& sheet, QAbstractScrollArea& view) {
         RollWheel(sheet, view, Qt::NoModifier);
     },
     50},
};

// An A4 page is taller than the window: its lowest stave is out of view at first and comes into
// view, at its true size, by each way of scrolling down.
TEST_F(SheetViewTest, TheLowestStaveComesIntoViewByEveryWayDown) {
    for (const ScrollCase& row : kDownCases) {
        SCOPED_TRACE(row.name);
        StartProgram(PaperSetup(kA4Paper), kTwelveStaves);
        const std::vector<double> lowest = StaveRows(kStaves - 1, DownMm());
        ASSERT_FALSE(ShowsLinesAt(SeeSheet(Client()), lowest)) << "in view from the start";
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing has the keyboard";
        int steps = 0;
        while (steps < row.mostSteps && !ShowsLinesAt(SeeSheet(Client()), lowest)) {
            row.step(*focus, Sheet(), View());
            ++steps;
        }
        const SeenSheet seen = SeeSheet(Client());
        EXPECT_TRUE(ShowsLinesAt(seen, lowest)) << "after " << steps << " steps";
        EXPECT_EQ(View().horizontalScrollBar()->value(), 0) << "scrolled across too";
        // The lines that show lie where the page puts them: the stave above the lowest too.
        EXPECT_TRUE(ShowsLinesAt(seen, StaveRows(kStaves - 2, DownMm())));
        App.reset();
    }
}

const ScrollCase kAcrossCases[] = {
    {"Shift and the wheel",
     [](QWidget&, QWidget& sheet, QAbstractScrollArea& view) {
         RollWheel(sheet, view, Qt::ShiftModifier);
     },
     50},
    {"the right arrow",
     [](QWidget& focus, QWidget&, QAbstractScrollArea&) { QTest::keyClick(&focus, Qt::Key_Right); },
     200},
};

// A landscape A4 page is wider than the window: the right ends of its lines come into view across,
// and the view does not move down.
TEST_F(SheetViewTest, TheRightOfALandscapePageComesIntoViewAcross) {
    for (const ScrollCase& row : kAcrossCases) {
        SCOPED_TRACE(row.name);
        StartProgram(PaperSetup(kA4Paper, DMORIENT_LANDSCAPE));
        const double rightEnd = (297.0 - kSideMargin) * AcrossMm();
        const auto rightEndShows = [&] {
            const SeenSheet seen = SeeSheet(Client());
            return !seen.lines.empty() &&
                   std::abs(seen.lines.front().lastColumn - rightEnd) <= 1.5 &&
                   seen.sheet.left() + seen.lines.front().lastColumn < seen.viewport.right();
        };
        ASSERT_FALSE(rightEndShows()) << "in view from the start";
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing has the keyboard";
        int steps = 0;
        while (steps < row.mostSteps && !rightEndShows()) {
            row.step(*focus, Sheet(), View());
            ++steps;
        }
        EXPECT_TRUE(rightEndShows()) << "after " << steps << " steps";
        EXPECT_EQ(View().verticalScrollBar()->value(), 0) << "scrolled down too";
        App.reset();
    }
}

struct PaperCase {
    const char* name;
    DevMode paper;
    double widthMm;
    double heightMm;
    QSize frame = {};  // the window's size, or none to keep the one it opens with
};

// Every page opens at its top with its left edge in view, the caption at 5, 5 from the sheet's
// corner, and at its true size, its edge drawn on a neutral desk; a sheet narrower than the
// window stands in its middle. Home brings the top back after End.
TEST_F(SheetViewTest, OpensAtTheTopWithTheLeftEdgeInView) {
    const PaperCase rows[] = {
        {"A4", PaperSetup(kA4Paper), 210, 297},
        {"A4 landscape", PaperSetup(kA4Paper, DMORIENT_LANDSCAPE), 297, 210},
        {"A5", PaperSetup(kA5Paper), 148, 210},
        {"A5 landscape", PaperSetup(kA5Paper, DMORIENT_LANDSCAPE), 210, 148},
    };
    for (const PaperCase& row : rows) {
        SCOPED_TRACE(row.name);
        StartProgram(row.paper);
        for (const bool afterEndAndHome : {false, true}) {
            if (afterEndAndHome) {
                if (View().verticalScrollBar()->maximum() == 0) {
                    continue;  // the whole height is in view: nothing to go to
                }
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
                ASSERT_GT(View().verticalScrollBar()->value(), 0);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            }
            const SeenSheet seen = SeeSheet(Client());
            EXPECT_EQ(View().verticalScrollBar()->value(), 0);
            EXPECT_EQ(View().horizontalScrollBar()->value(), 0);
            EXPECT_NEAR(seen.sheet.width(), row.widthMm * AcrossMm(), 1.0);
            EXPECT_NEAR(seen.sheet.height(), row.heightMm * DownMm(), 1.0);
            EXPECT_GE(seen.sheet.left(), kDeskMargin);
            EXPECT_GE(seen.sheet.top(), kDeskMargin);
            const QImage shown = View().viewport()->grab().toImage();
            const DarkBox caption = DarkPixelsIn(shown, seen.sheet.left(), seen.sheet.top(),
                                                 seen.sheet.left() + 300, seen.sheet.top() + 30);
            ASSERT_FALSE(caption.empty) << "no caption";
            EXPECT_GE(caption.left, seen.sheet.left() + 5);
            EXPECT_GE(caption.top, seen.sheet.top() + 5);
            EXPECT_LE(caption.left, seen.sheet.left() + 8);
            EXPECT_TRUE(ShowsLinesAt(seen, StaveRows(0, DownMm())));
            // A white sheet with a darker edge on the palette's neutral desk.
            const QRgb desk = View().viewport()->palette().color(QPalette::Dark).rgb();
            EXPECT_NE(desk, QColor(Qt::white).rgb());
            const int row = seen.sheet.top() + 100;
            EXPECT_EQ(shown.pixel(seen.sheet.left() - 4, row), desk);
            EXPECT_LT(qGray(shown.pixel(seen.sheet.left() - 1, row)), qGray(desk)) << "no edge";
            EXPECT_EQ(shown.pixel(seen.sheet.left() + 1, row), QColor(Qt::white).rgb());
            // Where the sheet is smaller than the view it stands in the middle, else at the
            // start, the desk's margin before it.
            const bool narrow = seen.sheet.width() + 2 * kDeskMargin < seen.viewport.width();
            const bool low = seen.sheet.height() + 2 * kDeskMargin < seen.viewport.height();
            EXPECT_NEAR(seen.sheet.left(),
                        narrow ? seen.viewport.right() - seen.sheet.right() : kDeskMargin, 1);
            EXPECT_NEAR(seen.sheet.top(),
                        low ? seen.viewport.bottom() - seen.sheet.bottom() : kDeskMargin, 1);
        }
        App.reset();
    }
}

// Whole page fits the whole sheet into the window, keeping its proportions and touching the
// view's sides on one axis, with its lines where the page puts them scaled alike and the scale
// said in the status line; True size brings back the sheet at its true size. The item in force
// is the one checked.
TEST_F(SheetViewTest, WholePageFitsTheSheetIntoTheWindow) {
    const PaperCase rows[] = {
        {"A4", PaperSetup(kA4Paper), 210, 297},
        {"A4 landscape", PaperSetup(kA4Paper, DMORIENT_LANDSCAPE), 297, 210},
        {"A5 in a wide window", PaperSetup(kA5Paper), 148, 210, {700, 300}},
        {"A4 landscape in a tall window",
         PaperSetup(kA4Paper, DMORIENT_LANDSCAPE),
         297,
         210,
         {320, 560}},
    };
    for (const PaperCase& row : rows) {
        SCOPED_TRACE(row.name);
        StartProgram(row.paper, kTwelveStaves);
        EXPECT_TRUE(Checked(CM_TRUESIZE));
        EXPECT_FALSE(Checked(CM_WHOLEPAGE));
        if (!row.frame.isEmpty()) {
            Frame().Widget()->resize(row.frame);
        }
        ChooseMenuItem(CM_WHOLEPAGE);
        if (!row.frame.isEmpty()) {
            // Resized once more, the sheet is fitted to the window anew.
            Settle();
            Frame().Widget()->resize(row.frame + QSize(40, 40));
        }
        Settle();
        EXPECT_TRUE(Checked(CM_WHOLEPAGE));
        EXPECT_FALSE(Checked(CM_TRUESIZE));
        const SeenSheet seen = SeeSheet(Client());
        const QRect room =
            seen.viewport.adjusted(kDeskMargin, kDeskMargin, -kDeskMargin, -kDeskMargin);
        EXPECT_TRUE(room.contains(seen.sheet)) << "the sheet is not all in view";
        const bool fillsAcross = std::abs(seen.sheet.width() - room.width()) <= 1 &&
                                 std::abs(seen.sheet.left() - room.left()) <= 1;
        const bool fillsDown = std::abs(seen.sheet.height() - room.height()) <= 1 &&
                               std::abs(seen.sheet.top() - room.top()) <= 1;
        EXPECT_TRUE(fillsAcross || fillsDown) << "fits loosely";
        const double scale = seen.sheet.height() / (row.heightMm * DownMm());
        EXPECT_NEAR(seen.sheet.width(), row.widthMm * AcrossMm() * scale, 1.0)
            << "proportions not kept";
        EXPECT_LT(scale, 1.0);
        EXPECT_FALSE(View().verticalScrollBar()->isVisible());
        EXPECT_FALSE(View().horizontalScrollBar()->isVisible());
        for (const int stave : {0, 5}) {
            EXPECT_TRUE(ShowsLinesAt(seen, StaveRows(stave, DownMm() * scale))) << stave;
        }
        EXPECT_EQ(StatusField(),
                  QStringLiteral("Whole page: %1% of true size").arg(std::lround(100 * scale)));

        ChooseMenuItem(CM_TRUESIZE);
        EXPECT_TRUE(Checked(CM_TRUESIZE));
        EXPECT_FALSE(Checked(CM_WHOLEPAGE));
        EXPECT_EQ(StatusField(), QString());
        EXPECT_NEAR(SeeSheet(Client()).sheet.height(), row.heightMm * DownMm(), 1.0);
        App.reset();
    }
}

// The status line stands from the start, one height whatever its field says, so the view above
// it keeps its height from True size to Whole page and back.
TEST_F(SheetViewTest, TheStatusLineKeepsOneHeightInEveryView) {
    StartProgram(PaperSetup(kA4Paper), kTwelveStaves);
    Settle();
    auto* bar = static_cast<QMainWindow*>(Frame().Widget())->statusBar();
    const int statusHeight = bar->isVisible() ? bar->height() : 0;
    const int viewHeight = View().height();
    EXPECT_GT(statusHeight, 0) << "no status line at start";
    for (const unsigned view : {CM_WHOLEPAGE, CM_TRUESIZE, CM_WHOLEPAGE}) {
        SCOPED_TRACE(view == CM_WHOLEPAGE ? "whole page" : "true size");
        ChooseMenuItem(view);
        Settle();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->height(), statusHeight);
        EXPECT_EQ(View().height(), viewHeight);
    }
}

// Printer settings that give a page of `widthMm` by `heightMm` by its dimensions alone.
DevMode SizedPaper(int widthMm, int heightMm) {
    DevMode mode;
    mode.dmFields = DM_PAPERWIDTH | DM_PAPERLENGTH | DM_ORIENTATION;
    mode.dmPaperWidth = static_cast<std::int16_t>(widthMm * 10);
    mode.dmPaperLength = static_cast<std::int16_t>(heightMm * 10);
    mode.dmOrientation = DMORIENT_PORTRAIT;
    return mode;
}

// The caption shrinks with a fitted sheet: on the large pages it stays above the first stave,
// whose lines nothing of it touches. Its ink is read in the left margin, where no line runs.
TEST_F(SheetViewTest, TheCaptionCoversNoLineInWholePage) {
    const PaperCase rows[] = {
        {"A0", SizedPaper(841, 1189), 841, 1189},
        {"A2", SizedPaper(420, 594), 420, 594},
        {"A4", PaperSetup(kA4Paper), 210, 297},
    };
    for (const PaperCase& row : rows) {
        SCOPED_TRACE(row.name);
        StartProgram(row.paper, "");
        ChooseMenuItem(CM_WHOLEPAGE);
        Settle();
        const SeenSheet seen = SeeSheet(Client());
        ASSERT_FALSE(seen.lines.empty());
        const int firstLine = seen.lines.front().top;
        const int margin = seen.lines.front().firstColumn;
        const QImage sheet = Sheet().grab().toImage();
        int lowestInk = -1;
        for (int y = 0; y < sheet.height() && y < firstLine + 40; ++y) {
            for (int x = 0; x < margin - 1; ++x) {
                if (qGray(sheet.pixel(x, y)) < 160) {
                    lowestInk = y;
                }
            }
        }
        EXPECT_GE(lowestInk, 0) << "no caption drawn";
        EXPECT_LT(lowestInk, firstLine) << "the caption reaches the first line";
        App.reset();
    }
}

std::string KeyIn(const std::string& file, const char* section, const char* key) {
    char text[80];
    GetPrivateProfileString(section, key, "", text, sizeof text, file);
    return text;
}

// The view chosen is written to the window's own section at once, never to the design's, and
// the next start opens in it.
TEST_F(SheetViewTest, TheViewChosenIsKeptForTheNextStart) {
    const std::string file = Folder.ConfigFolder() + "korvel.ini";
    struct Row {
        unsigned command;
        const char* stored;
        PageView view;
    };
    const Row rows[] = {
        {CM_TRUESIZE, "TrueSize", PageView::TrueSize},
        {CM_WHOLEPAGE, "WholePage", PageView::WholePage},
    };
    StartProgram();
    EXPECT_EQ(Client().GetPageView(), PageView::TrueSize);
    ChooseMenuItem(CM_WHOLEPAGE);
    EXPECT_EQ(TempFolder::Read(file), "[Window]\nView=WholePage\n");
    App.reset();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        StartProgram();
        ChooseMenuItem(row.command);
        EXPECT_EQ(KeyIn(file, "Window", "View"), row.stored);
        EXPECT_EQ(TempFolder::Read(file).find("[Defaults]"), std::string::npos);
        App.reset();
        StartProgram();
        EXPECT_EQ(Client().GetPageView(), row.view);
        EXPECT_TRUE(Checked(row.command));
        const bool fitted = SeeSheet(Client()).sheet.height() < 297 * DownMm() - 2;
        EXPECT_EQ(fitted, row.view == PageView::WholePage);
        EXPECT_EQ(!StatusField().isEmpty(), row.view == PageView::WholePage);
        EXPECT_TRUE(Messages.calls.empty());
        App.reset();
    }
}

// Beside a design, the view goes to its own section and the design's keys stay as they were;
// a file that cannot be written loses only the hint, without a message.
TEST_F(SheetViewTest, TheViewIsWrittenBesideTheDesignOrSilentlyNot) {
    const std::string file =
        Folder.Write("config/korvel/korvel.ini", "[Defaults]\nNumberStaves=3\n");
    StartProgram();
    ChooseMenuItem(CM_WHOLEPAGE);
    EXPECT_EQ(TempFolder::Read(file), "[Defaults]\nNumberStaves=3\n\n[Window]\nView=WholePage\n");
    App.reset();

    QDir(QString::fromStdString(Folder.ConfigFolder())).removeRecursively();
    Folder.Write("config/korvel", "a file where the configuration folder should be");
    StartProgram();
    ChooseMenuItem(CM_WHOLEPAGE);
    EXPECT_TRUE(Messages.calls.empty()) << Messages.calls.front().text;
    EXPECT_EQ(Client().GetPageView(), PageView::WholePage);
    EXPECT_TRUE(Checked(CM_WHOLEPAGE));
}

}  // namespace
