#include "support/main_window_fixture.h"

#include <QDir>
#include <QTest>
#include <utility>

#include "resources/program_paths.h"
#include "support/menu.h"
#include "support/modal.h"

DevMode PaperSetup(std::int16_t paper, std::int16_t orientation) {
    DevMode mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode.dmPaperSize = paper;
    mode.dmOrientation = orientation;
    return mode;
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
    ASSERT_TRUE(App->InitInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame().Widget()));
}

void MainWindowTest::TearDown() {
    ClearModalActions();
    App.reset();
    HeldPrinter = nullptr;
}

void MainWindowTest::ChooseMenuItem(unsigned id) {
    ASSERT_TRUE(TriggerMenuItem(Frame().Widget(), id)) << "no menu item for command " << id;
}

int MainWindowTest::PaintsAfterEvents() {
    EXPECT_TRUE(RunRequestedPaints());
    return std::exchange(Paints.Paints, 0);
}
