// What the desktop program loads, read from the test process's own map of its memory: start-up
// and the first paint load no Qt Help and no Qt Sql; the first help request loads both, through
// the help module. This program holds this test alone, so that nothing before it has asked for
// help.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/help/help.h"
#include "platform/ui/frame_window.h"
#include "support/main_window_fixture.h"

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

}  // namespace
