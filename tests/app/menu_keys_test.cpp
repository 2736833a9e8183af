// The menu's keys, pressed in the main window with every menu closed: each runs its command once.
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "resources/ids.h"
#include "support/event_waits.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int dialogs;  // shown by the command: the Print dialog or a file dialog, else none
    // Checks what else the command left behind.
    std::function<void()> check;
};

TEST_F(MainWindowTest, EachMenuKeyRunsItsCommandOnce) {
    const KeyCase rows[] = {
        {"Ctrl+P prints", Qt::Key_P, Qt::ControlModifier, 1, [] {}},
        {"Ctrl+S saves the design", Qt::Key_S, Qt::ControlModifier, 0,
         [this] {
             const std::string saved = TempFolder::Read(ProgramFolder() + "korvel.ini");
             EXPECT_NE(saved.find("NumberStaves=2\n"), std::string::npos) << saved;
         }},
        // The system's file dialogs, shown once each.
        {"Ctrl+O asks for a design to open", Qt::Key_O, Qt::ControlModifier, 1,
         [this] { EXPECT_EQ(Client().GetDesignFileName(), ""); }},
        {"Ctrl+Shift+S asks for a name to save the design under", Qt::Key_S,
         Qt::ControlModifier | Qt::ShiftModifier, 1,
         [this] { EXPECT_EQ(Client().GetDesignFileName(), ""); }},
        {"Ctrl+Q leaves", Qt::Key_Q, Qt::ControlModifier, 0,
         [this] { EXPECT_FALSE(Frame().Widget()->isVisible()); }},
        {"F1 opens the help's contents", Qt::Key_F1, Qt::NoModifier, 0,
         [this] {
             ASSERT_EQ(Help.calls.size(), 1u);
             EXPECT_EQ(Help.calls[0].command, HELP_CONTENTS);
         }},
    };
    for (const KeyCase& row : rows) {
        SCOPED_TRACE(row.name);
        Help.calls.clear();
        StartProgram(PaperSetup(kA4Paper));
        QWidget* frame = Frame().Widget();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame, kEventWait));
        // Two dialogs are waited for: a command run twice would show the second.
        int dialogs = 0;
        for (int i = 0; i < 2; ++i) {
            WhenModalShown([&dialogs](QWidget* shown) {
                ++dialogs;
                if (auto* dialog = qobject_cast<QDialog*>(shown)) {
                    dialog->reject();
                }
            });
        }
        ASSERT_EQ(static_cast<QMainWindow*>(frame)->menuBar()->activeAction(), nullptr);
        QTest::keyClick(frame, row.key, row.modifiers);
        ClearModalActions();
        EXPECT_EQ(dialogs, row.dialogs);
        row.check();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        App.reset();
    }
}

}  // namespace
