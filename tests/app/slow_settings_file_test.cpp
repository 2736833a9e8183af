// The main window over a settings file that comes slowly, a FIFO: the window paints the default
// design at once and takes the file, or refuses it, only once it has come or its read's bound is
// over.
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/profile_file.h"
#include "resources/ids.h"
#include "resources/program_paths.h"
#include "support/dialog_input.h"
#include "support/fifo_feed.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"

namespace {

// Longer than the read's bound by far: only a guard against a hang, never a measure of time.
constexpr int kLongestWaitForTheFile = kLongestProfileRead + 20000;

class SlowSettingsFileTest : public MainWindowTest {
  protected:
    std::string SettingsPath() const { return ProgramFolder() + "korvel.ini"; }
    // The program starts over the FIFO; the preview's paints are counted from the first on.
    void StartOverFifo() {
        SetProgramPaths(ProgramFolder() + "korvel");
        App = std::make_unique<KorvelApp>(
            std::make_unique<ChangeablePrinter>(PaperSetup(kA4Paper), JobFolder()));
        ASSERT_TRUE(App->InitInstance());
        Client().Widget()->installEventFilter(&Paints);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame().Widget()));
        ASSERT_TRUE(RunRequestedPaints());
    }
};

// The writer sends a line every half second and never ends the file. The first page is painted
// while the program still reads it; the refusal comes once the read's bound is over, over the
// default design.
TEST_F(SlowSettingsFileTest, AFifoThatNeverEndsIsRefusedAfterTheFirstPaint) {
    QDir().mkpath(QString::fromStdString(ProgramFolder()));
    FifoFeed feed(SettingsPath());
    ASSERT_TRUE(feed.Made());
    feed.KeepSending("; one more line\n", std::chrono::milliseconds(500));
    StartOverFifo();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_GT(Paints.Paints, 0);
    ASSERT_TRUE(WaitFor([&] { return feed.Sending(); }, kLongestWaitForTheFile));
    EXPECT_TRUE(feed.HasReader()) << "the first page waited for the file's read to end";
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(Client().GetDesign(), ManuscriptDesign{});

    ASSERT_TRUE(WaitFor([&] { return !Messages.calls.empty(); }, kLongestWaitForTheFile));
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].owner, Client().GetHandle());
    EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
    static_assert(kLongestProfileRead == 10000, "the reason below names the bound");
    EXPECT_EQ(Messages.calls[0].text,
              "The settings file \"" + SettingsPath() +
                  "\" could not be read: The file did not arrive whole within 10 seconds.\n"
                  "Korvel starts with the default design.");
    EXPECT_EQ(Client().GetDesign(), ManuscriptDesign{});
    EXPECT_TRUE(Frame().Widget()->isVisible());
}

// The file comes whole after the first paint: the window paints again with the design it holds,
// which is the one kept, so leaving asks nothing.
TEST_F(SlowSettingsFileTest, AFifoThatEndsAfterTheFirstPaintGivesItsDesign) {
    QDir().mkpath(QString::fromStdString(ProgramFolder()));
    FifoFeed feed(SettingsPath());
    ASSERT_TRUE(feed.Made());
    StartOverFifo();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(std::exchange(Paints.Paints, 0), 0);
    EXPECT_EQ(Client().GetDesign(), ManuscriptDesign{});

    ASSERT_TRUE(feed.WriteWholeAndClose("[Defaults]\nNumberStaves=5\nUnits=1\n"));
    ASSERT_TRUE(
        WaitFor([&] { return Client().GetDesign().NumberStaves == 5; }, kLongestWaitForTheFile));
    EXPECT_GT(PaintsAfterEvents(), 0);
    EXPECT_EQ(Client().GetDefaultUnit(), 1);
    EXPECT_TRUE(Messages.calls.empty());
    ChooseMenuItem(CM_EXIT);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_FALSE(Frame().Widget()->isVisible());
}

// A design changed before the file came stays in the window, as a change not yet saved.
TEST_F(SlowSettingsFileTest, ADesignChangedBeforeTheFifoEndsStaysAsAnUnsavedChange) {
    QDir().mkpath(QString::fromStdString(ProgramFolder()));
    FifoFeed feed(SettingsPath());
    ASSERT_TRUE(feed.Made());
    StartOverFifo();
    ASSERT_FALSE(HasFatalFailure());
    // The number of staves, box 105 of the design dialog, typed and taken with Enter.
    EXPECT_TRUE(InDialog("design", CM_DESIGN, [](QDialog& dialog) {
        Retype(dialog, 105, "7");
        QTest::keyClick(EditControl(dialog, 105), Qt::Key_Enter, Qt::KeypadModifier);
    }));
    const ManuscriptDesign changed = Client().GetDesign();
    ASSERT_EQ(changed.NumberStaves, 7);

    ASSERT_TRUE(feed.WriteWholeAndClose("[Defaults]\nNumberStaves=5\nUnits=1\n"));
    ASSERT_TRUE(WaitFor([&] { return Client().GetDefaultUnit() == 1; }, kLongestWaitForTheFile));
    EXPECT_EQ(Client().GetDesign(), changed);
    Messages.answer = IDNO;
    ChooseMenuItem(CM_EXIT);
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].style, MB_YESNOCANCEL | MB_ICONQUESTION);
}

}  // namespace
