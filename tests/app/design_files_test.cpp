// Designs kept as files, in the real window driven by keys: Save design as and Open design (the
// file dialogs answered for the user), Save design, the recent designs of the File menu, the
// title's mark, a file named at start or dropped on the window, and files that are no design.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/profile_file.h"
#include "platform/ui/file_dialog_p.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/event_waits.h"
#include "support/export_process.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/too_large_file.h"

namespace {

constexpr char kTitle[] = "Korvel manuscript printer";

// Answers the file dialogs for the user, one answer each in turn, and records what they asked.
class FileDialogAnswers {
  public:
    FileDialogAnswers() {
        Previous = SetFileDialogHandler([this](const FileDialogCall& call) {
            calls.push_back(call);
            if (answers.empty()) {
                return std::optional<std::string>();
            }
            std::optional<std::string> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    ~FileDialogAnswers() { SetFileDialogHandler(Previous); }
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    std::vector<std::optional<std::string>> answers;  // nothing: the user cancels
    std::vector<FileDialogCall> calls;

  private:
    FileDialogHandler Previous;
};

class DesignFilesTest : public MainWindowTest {
  protected:
    void Start(const std::string& defaults = "NumberStaves=3\n") {
        StartProgram(PaperSetup(kA4Paper), defaults);
        ASSERT_FALSE(HasFatalFailure());
        Frame().Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame().Widget(), kEventWait));
    }
    // The key pressed in the main window, active again once a dialog has closed.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        Frame().Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame().Widget(), kEventWait));
        QTest::keyClick(Frame().Widget(), key, modifiers);
    }
    std::string Title() const { return Frame().Widget()->windowTitle().toStdString(); }
    std::string Path(const std::string& name) const { return Folder.Path() + name; }
    std::string DesignWithStaves(const std::string& name, int staves) const {
        return Folder.Write(
            name, "; Korvel design\n[Design]\nNumberStaves=" + std::to_string(staves) + "\n");
    }
    // Types `staves` into the Manuscript Design dialog and takes it with OK.
    void ChangeStaves(int staves) {
        EXPECT_TRUE(InDialog("Manuscript Design", CM_DESIGN, [staves](QDialog& dialog) {
            Retype(dialog, IDC_NUMBER_STAVES, QString::number(staves));
            Click(dialog, IDOK);
        }));
    }
    // The texts of the File menu's items that show, once Alt+F has opened it as the user would.
    std::vector<std::string> ShownFileMenu() {
        Press(Qt::Key_F, Qt::AltModifier);
        QMenu* file = nullptr;
        EXPECT_TRUE(WaitFor([&] {
            file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return file != nullptr;
        }));
        std::vector<std::string> shown;
        if (file == nullptr) {
            return shown;
        }
        EXPECT_EQ(file->title(), "&File");
        for (QAction* item : file->actions()) {
            if (item->isVisible() && !item->isSeparator()) {
                shown.push_back(item->text().toStdString());
            }
        }
        return shown;
    }

    FileDialogAnswers Dialogs;
};

// Ctrl+Shift+S saves the design as a file of its own and names it in the title; a change marks
// the title until Save design saves it there; Ctrl+O opens another; the settings file keeps its
// design all along, until Save manuscript settings makes the opened one the start design.
TEST_F(DesignFilesTest, SaveAsTheTitleMarkSaveAndOpenByKeys) {
    Start();
    EXPECT_EQ(Title(), kTitle);
    const std::string settingsBefore = SettingsText();

    Dialogs.answers = {Path("piano.korvel")};
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Dialogs.calls.size(), 1u);
    EXPECT_TRUE(Dialogs.calls[0].save);
    EXPECT_EQ(Dialogs.calls[0].request.filter, "Korvel designs (*.korvel)");
    EXPECT_EQ(Dialogs.calls[0].request.defaultExtension, "korvel");
    EXPECT_EQ(Dialogs.calls[0].request.owner, Client().GetHandle());
    const std::string saved = TempFolder::Read(Path("piano.korvel"));
    EXPECT_EQ(saved.rfind("; Korvel design\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("[Design]\nMargins="), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nNumberStaves=3\n"), std::string::npos) << saved;
    EXPECT_EQ(Title(), std::string("piano - ") + kTitle);
    EXPECT_TRUE(Messages.calls.empty());

    ChangeStaves(4);
    EXPECT_EQ(Title(), std::string("piano* - ") + kTitle);
    ChangeStaves(3);
    EXPECT_EQ(Title(), std::string("piano - ") + kTitle) << "the design is the file's again";
    ChangeStaves(4);
    // Save design asks no name of a design that has its file.
    ChooseMenuItem(CM_SAVEDESIGN);
    EXPECT_EQ(Dialogs.calls.size(), 1u);
    EXPECT_NE(TempFolder::Read(Path("piano.korvel")).find("\nNumberStaves=4\n"), std::string::npos);
    EXPECT_EQ(Title(), std::string("piano - ") + kTitle);

    const std::string choir = DesignWithStaves("choir.korvel", 6);
    Dialogs.answers = {choir};
    Press(Qt::Key_O);
    ASSERT_EQ(Dialogs.calls.size(), 2u);
    EXPECT_FALSE(Dialogs.calls[1].save);
    // The dialog starts at the design's file.
    EXPECT_EQ(Dialogs.calls[1].request.fileName, Path("piano.korvel"));
    EXPECT_EQ(Client().GetDesign().NumberStaves, 6);
    EXPECT_EQ(Client().GetDesignFileName(), choir);
    EXPECT_EQ(Title(), std::string("choir - ") + kTitle);
    EXPECT_EQ(Client().GetRecentDesigns(), (std::vector<std::string>{choir, Path("piano.korvel")}));

    // Only the recent list was added to the settings file; its design is as it was.
    const std::string settings = SettingsText();
    EXPECT_EQ(settings.rfind(settingsBefore, 0), 0u) << settings;
    EXPECT_NE(settings.find("[Recent Designs]\nFile1=" + choir + "\nFile2=" + Path("piano.korvel") +
                            "\n"),
              std::string::npos)
        << settings;
    Press(Qt::Key_S);
    EXPECT_NE(SettingsText().find("[Defaults]\nNumberStaves=6\n"), std::string::npos)
        << SettingsText();
    EXPECT_EQ(TempFolder::Read(choir), "; Korvel design\n[Design]\nNumberStaves=6\n");

    // Cancel in the dialogs changes nothing.
    Dialogs.answers = {std::nullopt, std::nullopt};
    Press(Qt::Key_O);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Dialogs.calls.size(), 4u);
    EXPECT_EQ(Client().GetDesignFileName(), choir);
    EXPECT_TRUE(Messages.calls.empty());
}

// Opening another design over changes not yet in their file asks whether to save them there:
// Cancel keeps everything, Yes saves them first.
TEST_F(DesignFilesTest, OpeningOverUnsavedChangesAsksToSaveThemInTheirFile) {
    Start();
    const std::string piano = DesignWithStaves("piano.korvel", 2);
    const std::string choir = DesignWithStaves("choir.korvel", 6);
    Dialogs.answers = {piano};
    Press(Qt::Key_O);
    ChangeStaves(5);
    Messages.answer = IDCANCEL;
    Press(Qt::Key_O);
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].text, "Save the changes to the design \"piano\"?");
    EXPECT_EQ(Messages.calls[0].style, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(Dialogs.calls.size(), 1u) << "no file is asked for after Cancel";
    EXPECT_EQ(Client().GetDesign().NumberStaves, 5);

    Messages.answer = IDYES;
    Dialogs.answers = {choir};
    Press(Qt::Key_O);
    EXPECT_NE(TempFolder::Read(piano).find("NumberStaves=5\n"), std::string::npos);
    EXPECT_EQ(Client().GetDesign().NumberStaves, 6);
}

// The File menu shows the recent designs, the latest first and ten at the most, each reached by
// its number; a file that is gone is dropped as the menu shows, and from the settings file.
TEST_F(DesignFilesTest, TheRecentDesignsOfTheFileMenu) {
    Start();
    std::vector<std::string> files;
    for (int staves = 1; staves <= 11; ++staves) {
        files.push_back(DesignWithStaves("d" + std::to_string(staves) + ".korvel", staves));
        Dialogs.answers = {files.back()};
        Press(Qt::Key_O);
    }
    ASSERT_EQ(Client().GetDesign().NumberStaves, 11);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(files[8])));  // the third latest
    // Not looked for after a command: only as the menu is about to show.
    ChooseMenuItem(CM_TRUESIZE);
    EXPECT_EQ(Client().GetRecentDesigns().size(), 10u);

    const std::vector<std::string> shown = ShownFileMenu();
    std::vector<std::string> expected = {"&Open design…", "Save &design", "Save design &as…",
                                         "&Print", "P&rint Setup"};
    // Eleven opened, one gone: nine of the latest ten remain, numbered from the latest.
    const int remaining[] = {11, 10, 8, 7, 6, 5, 4, 3, 2};
    for (int at = 0; at < 9; ++at) {
        expected.push_back("&" + std::to_string(at + 1) + " " +
                           Path("d" + std::to_string(remaining[at]) + ".korvel"));
    }
    expected.push_back("E&xit");
    EXPECT_EQ(shown, expected);
    const std::string settings = SettingsText();
    EXPECT_EQ(settings.find("d9.korvel"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("d1.korvel"), std::string::npos) << settings;
    EXPECT_NE(settings.find("File9=" + Path("d2.korvel") + "\n"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("File10="), std::string::npos) << settings;

    // "3" is d8.korvel, which moves to the top.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_3);
    EXPECT_EQ(Client().GetDesign().NumberStaves, 8);
    EXPECT_EQ(Client().GetRecentDesigns().front(), Path("d8.korvel"));
    EXPECT_EQ(Title(), std::string("d8 - ") + kTitle);
    // Kept for the next start, which reads the settings file as it was left.
    const std::string kept = SettingsText();
    App.reset();
    Start(kept.substr(kept.find("[Defaults]\n") + 11));
    EXPECT_EQ(Client().GetRecentDesigns().size(), 9u);
    EXPECT_EQ(Client().GetRecentDesigns().front(), Path("d8.korvel"));
}

// A file that is not a design, cannot be read or is too large is said in a message box, and the
// window, its title and the settings file are as they were.
TEST_F(DesignFilesTest, FilesThatAreNoDesignAreRefusedAndChangeNothing) {
    const std::string large = Path("large.korvel");
    ASSERT_TRUE(WriteTooLargeFile(large, "; Korvel design\n[Design]\nNumberStaves=9\n"));
    QDir().mkpath(QString::fromStdString(Path("folder.korvel")));
    const struct {
        const char* name;
        std::string file;
        std::string message;
    } rows[] = {
        {"a settings file", Folder.Write("korvel-copy.ini", "[Defaults]\nNumberStaves=9\n"),
         "\"" + Path("korvel-copy.ini") + "\" is not a Korvel design."},
        {"an empty file", Folder.Write("empty.korvel", ""),
         "\"" + Path("empty.korvel") + "\" is not a Korvel design."},
        {"a folder", Path("folder.korvel"),
         "The design \"" + Path("folder.korvel") + "\" could not be read: Is a directory"},
        {"a file larger than a settings file", large,
         "The design \"" + large + "\" could not be read: "},
        {"a file that is gone", Path("gone.korvel"),
         "The design \"" + Path("gone.korvel") + "\" is not there."},
    };
    Start();
    const std::string settings = SettingsText();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Messages.calls.clear();
        Dialogs.answers = {row.file};
        Press(Qt::Key_O);
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text.rfind(row.message, 0), 0u) << Messages.calls[0].text;
        EXPECT_EQ(Messages.calls[0].caption, "Korvel");
        EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(Client().GetDesign().NumberStaves, 3);
        EXPECT_EQ(Client().GetDesignFileName(), "");
        EXPECT_TRUE(Client().GetRecentDesigns().empty());
        EXPECT_EQ(Title(), kTitle);
        EXPECT_EQ(SettingsText(), settings);
    }
    // Saved as over a file of another kind: it is kept, and the design has no file.
    Messages.calls.clear();
    Dialogs.answers = {rows[0].file};
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(
        Messages.calls[0].text,
        "\"" + rows[0].file + "\" is not a Korvel design, so the design is not saved over it.");
    EXPECT_EQ(TempFolder::Read(rows[0].file), "[Defaults]\nNumberStaves=9\n");
    EXPECT_EQ(Client().GetDesignFileName(), "");
}

// A value of the file the dialogs would not take is drawn as the nearest one they take, said in
// the status line as at start-up, and saved back as the file held it while that part is unchanged.
TEST_F(DesignFilesTest, AValueNotTakenAsStoredIsSaidAndKept) {
    Start();
    const std::string odd = Folder.Write(
        "odd.korvel", "; Korvel design\n[Design]\nNumberStaves=0\nBetweenLines=2500\n");
    Dialogs.answers = {odd};
    Press(Qt::Key_O);
    ASSERT_EQ(Client().GetDesignFileName(), odd);
    EXPECT_EQ(Client().GetDesign().NumberStaves, 1);
    EXPECT_NE(StatusNote().find("NumberStaves"), std::string::npos) << StatusNote();
    ChooseMenuItem(CM_SAVEDESIGN);
    const std::string saved = TempFolder::Read(odd);
    EXPECT_NE(saved.find("\nNumberStaves=0\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nBetweenLines=2500\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nMargins="), std::string::npos) << saved;
}

// `korvel FILE` opens the design once the window is up; a design file dropped on the window
// opens as Open design opens it.
TEST_F(DesignFilesTest, AFileNamedAtStartOrDroppedOnTheWindowOpens) {
    const std::string piano = DesignWithStaves("piano.korvel", 2);
    StartFile = piano;
    Start();
    ASSERT_TRUE(WaitFor([&] { return Client().GetDesignFileName() == piano; }));
    EXPECT_EQ(Client().GetDesign().NumberStaves, 2);
    EXPECT_EQ(Title(), std::string("piano - ") + kTitle);

    const std::string choir = DesignWithStaves("choir.korvel", 6);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(choir))});
    QWidget* frame = Frame().Widget();
    const QPoint middle = frame->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Opened once the drop has ended.
    EXPECT_EQ(Client().GetDesign().NumberStaves, 2);
    ASSERT_TRUE(WaitFor([&] { return Client().GetDesign().NumberStaves == 6; }));
    EXPECT_EQ(Title(), std::string("choir - ") + kTitle);
}

// A design made on the command line opens in the window, and the file the window saves from it
// exports, by --design and by --settings, to the very bytes the command line drew.
TEST_F(DesignFilesTest, ADesignFromTheCommandLineRoundTripsThroughTheWindow) {
    const std::vector<std::string> options = {"--paper",        "A4",     "--preset", "piano",
                                              "--staves",       "5",      "--title",  "Etude",
                                              "--staff-colour", "#203040"};
    std::vector<std::string> save = options;
    save.insert(save.end(), {"--save-design", Path("made.korvel"), Path("direct.pdf")});
    const ExportResult made = RunProgram(save);
    ASSERT_EQ(made.status, 0) << made.err;

    Start();
    Dialogs.answers = {Path("made.korvel"), Path("again.korvel")};
    Press(Qt::Key_O);
    ASSERT_EQ(Client().GetDesignFileName(), Path("made.korvel"));
    EXPECT_EQ(Client().GetDesign().NumberStaves, 5);
    EXPECT_EQ(Client().GetDesign().Text.Title, "Etude");
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Client().GetDesignFileName(), Path("again.korvel"));
    EXPECT_EQ(Title(), std::string("again - ") + kTitle);

    for (const char* way : {"--design", "--settings"}) {
        SCOPED_TRACE(way);
        QFile::remove(QString::fromStdString(Path("back.pdf")));
        const ExportResult back =
            RunProgram({"--paper", "A4", way, Path("again.korvel"), Path("back.pdf")});
        ASSERT_EQ(back.status, 0) << back.err;
        EXPECT_EQ(back.err, "");
        const std::string direct = TempFolder::Read(Path("direct.pdf"));
        ASSERT_FALSE(direct.empty());
        EXPECT_TRUE(TempFolder::Read(Path("back.pdf")) == direct) << "the PDF files differ";
    }
}

}  // namespace
