// What the desktop program loads, read from the test process's own map of its memory: start-up
// and the first paint load no Qt Help, no Qt Sql and no Qt PrintSupport; the first help request
// loads the first two, through the help module, and the first Print dialog the third, through
// the print module. The paper library is loaded before the first paint only when the page shown
// needs the system's paper. This program links none of them itself, and each test runs in a process
// of its own, so nothing before it has asked for help or printed.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/help/help.h"
#include "platform/ui/frame_window.h"
#include "resources/ids.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"

namespace {

// Whether a file whose name begins with `library` is mapped into this process.
bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t name = line.rfind('/');
        if (name != std::string::npos && line.compare(name + 1, library.size(), library) == 0) {
            return true;
        }
    }
    return false;
}

constexpr const char* kHelpLibraries[] = {"libQt6Help.so", "libQt6Sql.so", "korvel-help.so"};

TEST_F(MainWindowTest, QtHelpAndSqlLoadAtTheFirstHelpRequestNotAtStart) {
    const WinHelpRecorder recording = SetWinHelpRecorder({});
    // The build's help book, beside the program as an installation puts it there.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramFolder())));
    for (const char* file : {"korvel.qhc", "korvel.qch"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_BINARY_DIR "/bin/") + file,
                                QString::fromStdString(ProgramFolder()) + file));
    }
    StartProgram(PaperSetup(kA4Paper));
    Client().Widget()->repaint();
    ASSERT_GT(PaintsAfterEvents(), 0);
    for (const char* library : kHelpLibraries) {
        EXPECT_FALSE(Mapped(library)) << library << " is loaded before any help was asked for";
    }

    QTest::keyClick(Frame().Widget(), Qt::Key_F1);
    ASSERT_NE(OpenHelpWindow(), nullptr);
    for (const char* library : kHelpLibraries) {
        EXPECT_TRUE(Mapped(library)) << library << " is not loaded though the help is shown";
    }
    SetWinHelpRecorder(recording);
}

constexpr const char* kPrintLibraries[] = {"libQt6PrintSupport.so", "korvel-print.so"};

// Print Setup is the program's own dialog, asking the print server itself: it needs no Qt
// printing. The system's Print dialog does, and is there on the first Print.
TEST_F(MainWindowTest, QtPrintSupportLoadsAtTheFirstPrintDialogNotAtStartOrInPrintSetup) {
    StartProgram(PaperSetup(kA4Paper));
    Client().Widget()->repaint();
    ASSERT_GT(PaintsAfterEvents(), 0);
    for (const char* library : kPrintLibraries) {
        EXPECT_FALSE(Mapped(library)) << library << " is loaded at start";
    }

    EXPECT_TRUE(InDialog("Print Setup", CM_PRINTSETUP, [](QDialog& dialog) { dialog.reject(); }));
    for (const char* library : kPrintLibraries) {
        EXPECT_FALSE(Mapped(library)) << library << " is loaded for Print Setup";
    }

    bool printDialogShown = false;
    bool loadedWhenShown = true;
    WhenModalShown([&](QWidget* widget) {
        printDialogShown = widget->inherits("QPrintDialog");
        for (const char* library : kPrintLibraries) {
            loadedWhenShown = loadedWhenShown && Mapped(library);
        }
        widget->close();
    });
    ChooseMenuItem(CM_PRINT);
    ASSERT_TRUE(WaitFor([&] { return printDialogShown; })) << "no Print dialog was shown";
    EXPECT_TRUE(loadedWhenShown) << "the Print dialog is shown without the print module";
    EXPECT_TRUE(WaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

// Whether the paper library was mapped when the first widget of the process was painted.
class FirstPaintMaps : public QObject {
  public:
    std::optional<bool> paperLibrary;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !paperLibrary) {
            paperLibrary = Mapped("libpaper.so");
        }
        return false;
    }
};

struct PaperLibraryCase {
    const char* name;
    const char* settings;  // the settings file beside the program
    bool mappedAtFirstPaint;
};

// One case to a test, each in a process of its own: a loaded library stays loaded.
class PaperLibraryTest : public MainWindowTest,
                         public ::testing::WithParamInterface<PaperLibraryCase> {};

// The start-up note on a system paper nobody knows asks the paper library: once the page is
// painted when the page shown is the paper kept from last time, before it when the page needs
// the system's paper to be drawn at all. The note is asked either way.
TEST_P(PaperLibraryTest, LoadsBeforeTheFirstPaintOnlyWhenThePageNeedsIt) {
    if (Mapped("libpaper.so")) {
        // ctest runs each case alone; the whole program at once runs them after one another.
        GTEST_SKIP() << "the paper library was loaded by an earlier test of this process";
    }
    FirstPaintMaps maps;
    qApp->installEventFilter(&maps);
    Folder.Write("program/korvel.ini", GetParam().settings);
    // The system's printer, whose paper is asked after the first paint.
    StartProgram();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Client().Widget()));
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&maps);
    ASSERT_TRUE(maps.paperLibrary.has_value()) << "nothing was painted";
    EXPECT_EQ(*maps.paperLibrary, GetParam().mappedAtFirstPaint);
    // The actions queued for the painted window, the note among them, run before this.
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    ASSERT_TRUE(WaitFor([&done] { return done; }));
    EXPECT_TRUE(Mapped("libpaper.so")) << "the system's paper was never asked for";
}

INSTANTIATE_TEST_SUITE_P(
    , PaperLibraryTest,
    ::testing::Values(PaperLibraryCase{"A5KeptInWindowSection",
                                       "[Window]\nPaperWidth=148000\nPaperHeight=210000\n", false},
                      PaperLibraryCase{"NoPaperKept", "", true}),
    [](const ::testing::TestParamInfo<PaperLibraryCase>& info) { return info.param.name; });

}  // namespace
