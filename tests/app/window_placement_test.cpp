// The main window's place and size, kept in the settings file's [Window] section at leaving and
// taken back at the next start when they fit a screen; and the id the desktop knows it by.
#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "resources/ids.h"
#include "support/event_waits.h"
#include "support/main_window_fixture.h"

namespace {

std::string ConfigSettingsText(const TempFolder& folder) {
    return TempFolder::Read(folder.ConfigFolder() + "korvel.ini");
}

class WindowPlacementTest : public MainWindowTest {
  protected:
    QWidget& FrameWidget() const { return *Frame().Widget(); }
    // The frame's place when nothing is kept: the first start's.
    QRect DefaultPlace() {
        StartProgram();
        const QRect place = FrameWidget().geometry();
        App.reset();
        QFile::remove(QString::fromStdString(Folder.ConfigFolder() + "korvel.ini"));
        return place;
    }
    void Leave() {
        ChooseMenuItem(CM_EXIT);
        ASSERT_FALSE(FrameWidget().isVisible());
        App.reset();
    }
};

struct PlacementCase {
    const char* name;
    QRect place;  // where the user puts the window, shown normally
    bool maximized;
};

TEST_F(WindowPlacementTest, ThePlaceIsTakenBackAtTheNextStart) {
    const PlacementCase rows[] = {
        {"moved and resized", QRect(40, 50, 500, 400), false},
        {"maximised over a normal place", QRect(60, 70, 420, 300), true},
    };
    for (const PlacementCase& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(QString::fromStdString(Folder.ConfigFolder() + "korvel.ini"));
        StartProgram();
        FrameWidget().setGeometry(row.place);
        if (row.maximized) {
            FrameWidget().showMaximized();
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return FrameWidget().isMaximized(); }, kEventWait));
        }
        Leave();
        const std::string kept = ConfigSettingsText(Folder);
        EXPECT_NE(kept.find("[Window]\n"), std::string::npos) << kept;
        EXPECT_EQ(kept.find("[Defaults]"), std::string::npos) << "the design stays unsaved";
        EXPECT_NE(kept.find("Maximized=" + std::string(row.maximized ? "1" : "0") + "\n"),
                  std::string::npos)
            << kept;

        StartProgram();
        EXPECT_EQ(FrameWidget().isMaximized(), row.maximized);
        EXPECT_EQ(FrameWidget().normalGeometry(), row.place);
        if (!row.maximized) {
            EXPECT_EQ(FrameWidget().geometry(), row.place);
        }
        // Left where it was put: nothing new to keep.
        Leave();
        EXPECT_EQ(ConfigSettingsText(Folder), kept);
    }
}

// A place on no screen opens where a first start does, centred on the screen, at the size kept
// where the screen has room for it with the window manager's frame: a window kept as large as
// the whole screen comes back at the default size.
TEST_F(WindowPlacementTest, APlaceOffEveryScreenGivesTheDefaultPlaceAtTheKeptSize) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect defaultPlace = DefaultPlace();
    EXPECT_EQ(defaultPlace.center(), screen.center());
    struct Row {
        const char* name;
        QRect kept;
        QSize expected;
    };
    const Row rows[] = {
        {"beyond the screen, as large as it",
         screen.adjusted(screen.width() + 100, 0, screen.width() + 100, 0), defaultPlace.size()},
        {"far to the right", QRect(5000, 40, 400, 300), QSize(400, 300)},
        {"mostly to the right", QRect(screen.right() - 100, screen.top() + 10, 400, 300),
         QSize(400, 300)},
        {"its top above the screen", QRect(screen.left() + 10, screen.top() - 200, 400, 300),
         QSize(400, 300)},
        {"mostly below the screen", QRect(screen.left() + 10, screen.bottom() - 100, 400, 300),
         QSize(400, 300)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Folder.Write("config/korvel/korvel.ini",
                     "[Window]\nLeft=" + std::to_string(row.kept.left()) +
                         "\nTop=" + std::to_string(row.kept.top()) +
                         "\nWidth=" + std::to_string(row.kept.width()) +
                         "\nHeight=" + std::to_string(row.kept.height()) + "\nMaximized=0\n");
        StartProgram();
        EXPECT_EQ(FrameWidget().size(), row.expected);
        EXPECT_EQ(FrameWidget().geometry().center(), defaultPlace.center());
        App.reset();
    }
}

// A window never moved leaves no place behind: the next start is a first start again.
TEST_F(WindowPlacementTest, AWindowLeftWhereItOpenedKeepsNoPlace) {
    StartProgram();
    Leave();
    EXPECT_EQ(ConfigSettingsText(Folder).find("Left="), std::string::npos)
        << ConfigSettingsText(Folder);
}

// The desktop entry's name is the id every window carries, and the class X11 gives them.
TEST_F(WindowPlacementTest, TheProgramCarriesItsDesktopId) {
    StartProgram();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.korvel.Korvel");
    EXPECT_EQ(QCoreApplication::applicationName(), "org.korvel.Korvel");
    const std::string entry =
        TempFolder::Read(KORVEL_BINARY_DIR "/packaging/org.korvel.Korvel.desktop");
    EXPECT_NE(entry.find("\nStartupWMClass=org.korvel.Korvel\n"), std::string::npos) << entry;
}

}  // namespace
