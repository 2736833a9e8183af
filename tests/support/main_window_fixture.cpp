#include "support/main_window_fixture.h"

#include "platform/core/detached_thread_p.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <utility>

#include "resources/program_paths.h"
#include "support/dialog_input.h"
#include "support/event_waits.h"
#include "support/menu.h"
#include "support/modal.h"

DevMode PaperSetup(std::int16_t paper, std::int16_t orientation) {
    DevMode mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode.dmPaperSize = paper;
    mode.dmOrientation = orientation;
    return mode;
}

QWidget* OpenHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("helpWindow") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

void MainWindowTest::StartProgram() {
    Start(nullptr);
}

void MainWindowTest::StartProgram(const DevMode& settings, const std::string& design) {
    Folder.Write("program/korvel.ini", "[Defaults]\n" + design);
    QDir().mkpath(QString::fromStdString(JobFolder()));
    auto printer =
        std::make_unique<ChangeablePrinter>(settings, WritesJobFiles ? JobFolder() : std::string());
    HeldPrinter = printer.get();
    Start(std::move(printer));
    if (HasFatalFailure()) {
        return;
    }
    // The paints of start-up are done before counting begins.
    Client().Widget()->installEventFilter(&Paints);
    ASSERT_TRUE(RunRequestedPaints());
    Paints.Paints = 0;
}

void MainWindowTest::Start(std::unique_ptr<TPrinter> printer) {
    SetProgramPaths(ProgramFolder() + "korvel");
    App = std::make_unique<KorvelApp>(std::move(printer));
    if (!StartFile.empty()) {
        App->OpenAtStart(StartFile);
    }
    ASSERT_TRUE(App->InitInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame().Widget(), kEventWait));
}

void MainWindowTest::TearDown() {
    ClearModalActions();
    App.reset();
    HeldPrinter = nullptr;
    // A thread still asking the print server when the test ends is deleted once it is done; on
    // a loaded machine that may come after the last event of the test.
    WaitFor(
        [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return DetachedThreadsAlive() == 0;
        },
        kProcessWait);
}

std::string MainWindowTest::StatusNote() const {
    auto* frame = qobject_cast<QMainWindow*>(Frame().Widget());
    const auto* note = frame != nullptr ? frame->findChild<QLabel*>("statusNote") : nullptr;
    return note != nullptr && note->isVisibleTo(frame) ? note->text().toStdString() : std::string();
}

std::string MainWindowTest::SettingsText() const {
    return TempFolder::Read(ProgramFolder() + "korvel.ini");
}

void MainWindowTest::ChooseMenuItem(unsigned id) {
    ASSERT_TRUE(TriggerMenuItem(Frame().Widget(), id)) << "no menu item for command " << id;
}

bool MainWindowTest::InDialog(const char* name, unsigned command,
                              const std::function<void(QDialog&)>& steps,
                              const std::function<void()>& open) {
    bool shown = false;
    bool closedByTheSteps = false;
    WhenModalShown([&](QWidget* widget) {
        shown = true;
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog == nullptr || !WaitUntilReady(*dialog)) {
            ADD_FAILURE() << "the " << name << " dialog did not become the active window";
        } else {
            steps(*dialog);
        }
        Settle();
        closedByTheSteps = widget != nullptr && !widget->isVisible();
        if (!closedByTheSteps && dialog != nullptr) {
            dialog->reject();
        }
    });
    if (open) {
        open();
    } else {
        ChooseMenuItem(command);
    }
    if (!shown) {
        ADD_FAILURE() << "the " << name << " dialog was not shown";
        ClearModalActions();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return closedByTheSteps;
}

int MainWindowTest::PaintsAfterEvents() {
    EXPECT_TRUE(RunRequestedPaints());
    return std::exchange(Paints.Paints, 0);
}
