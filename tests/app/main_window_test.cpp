// The main window as the user meets it: title, menu, preview, help, About, saving and exit.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>

#include <sys/stat.h>

#include "platform/core/profile.h"
#include "platform/core/profile_file.h"
#include "platform/help/help.h"
#include "resources/ids.h"
#include "resources/program_paths.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/menu.h"
#include "support/modal.h"
#include "support/pdf_lines.h"
#include "support/true_size.h"

namespace {

struct MenuRow {
    const char* popup;
    const char* text;  // null for a separator
    unsigned id;
    const char* key = "";  // the shortcut shown beside the text
};

TEST_F(MainWindowTest, FrameHasTitleIconAndMenuOne) {
    StartProgram();
    auto* frame = static_cast<QMainWindow*>(Frame().Widget());
    EXPECT_EQ(frame->windowTitle(), "Korvel manuscript printer");
    EXPECT_FALSE(frame->windowIcon().isNull());

    // The File menu opens with the design files' commands; the recent designs' items, between
    // the last two separators, show only once there are any.
    const MenuRow expected[] = {
        {"&File", "&Open design…", 1300, "Ctrl+O"},
        {"&File", "Save &design", 1301},
        {"&File", "Save design &as…", 1302, "Ctrl+Shift+S"},
        {"&File", nullptr, 0},
        {"&File", "&Print", 1, "Ctrl+P"},
        {"&File", "P&rint Setup", 102},
        {"&File", nullptr, 0},
        {"&File", nullptr, 0},
        {"&File", "E&xit", 24310, "Ctrl+Q"},
        {"&Settings", "&Manuscript Design", 101},
        {"&Settings", "S&taff Style", 106},
        // The page texts' dialog, added after the staff style's, with a mnemonic of its own.
        {"&Settings", "Pa&ge Text…", 1260},
        {"&Settings", "&Save manuscript settings", 103, "Ctrl+S"},
        {"&Settings", nullptr, 0},
        {"&Settings", "P&rint Setup", 102},
        {"&Settings", "&Units", 105},
        {"&Settings", "&Calibrate screen…", 120},
        {"&Settings", "Calibrate &printer…", 121},
        {"&View", "&True size", 110, "Ctrl+0"},
        {"&View", "&Whole page", 111},
        {"&Help", "&Contents", 2, "F1"},
        {"&Help", "&Shareware info", 3},
        {"&Help", nullptr, 0},
        {"&Help", "&About", 104},
    };
    std::vector<MenuRow> found;
    std::vector<std::string> keep;
    keep.reserve(64);
    const QList<QAction*> popups = frame->menuBar()->actions();
    ASSERT_EQ(popups.size(), 4);
    for (QAction* popup : popups) {
        keep.push_back(popup->text().toStdString());
        const char* popupText = keep.back().c_str();
        for (QAction* item : popup->menu()->actions()) {
            if (!item->isVisible()) {
                continue;
            }
            EXPECT_TRUE(item->isEnabled());
            // Only the views show which is in force.
            EXPECT_EQ(item->isCheckable(), popup->text() == "&View");
            if (item->isSeparator()) {
                found.push_back({popupText, nullptr, 0});
            } else {
                keep.push_back(item->text().toStdString());
                const char* text = keep.back().c_str();
                keep.push_back(item->shortcut().toString().toStdString());
                found.push_back({popupText, text, item->data().toUInt(), keep.back().c_str()});
            }
        }
    }
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_STREQ(found[i].popup, expected[i].popup) << i;
        if (expected[i].text == nullptr) {
            EXPECT_EQ(found[i].text, nullptr) << i;
        } else {
            ASSERT_NE(found[i].text, nullptr) << i;
            EXPECT_STREQ(found[i].text, expected[i].text) << i;
            EXPECT_EQ(found[i].id, expected[i].id) << i;
            EXPECT_STREQ(found[i].key, expected[i].key) << i;
        }
    }
}

double ScreenDpi(const QWidget& widget) {
    const double physical = widget.screen()->physicalDotsPerInchY();
    return physical >= 50 && physical <= 600 ? physical : widget.screen()->logicalDotsPerInchY();
}

TEST_F(MainWindowTest, PreviewShowsCaptionAndStavesAtTrueSize) {
    Folder.Write("program/korvel.ini", "[Defaults]\nNumberStaves=3\n");
    StartProgram();
    QWidget* client = Client().Widget();
    const QImage image = client->grab().toImage();
    const double dpi = ScreenDpi(*client);
    const double pixelsPerMm = dpi / 25.4;

    // Caption text at 5, 5: dark pixels just below and right of that point, none above it.
    bool captionDrawn = false;
    for (int y = 5; y < 25 && !captionDrawn; ++y) {
        for (int x = 5; x < 200; ++x) {
            captionDrawn = captionDrawn || qGray(image.pixel(x, y)) < 128;
        }
    }
    EXPECT_TRUE(captionDrawn);

    ExpectThreeStavesAtTrueSize(image, Client().GetPageSize().Width / 1000.0, pixelsPerMm,
                                pixelsPerMm);
}

TEST_F(MainWindowTest, SaveTwiceWritesTheSameSixKeysAndShowsNothing) {
    StartProgram();
    ChooseMenuItem(CM_SAVESETTINGS);
    const std::string file = Folder.ConfigFolder() + "korvel.ini";
    const std::string once = TempFolder::Read(file);
    EXPECT_EQ(once,
              "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\nBetweenLines=2000\n"
              "BetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n");
    ChooseMenuItem(CM_SAVESETTINGS);
    EXPECT_EQ(TempFolder::Read(file), once);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_FALSE(TempFolder::Exists(ProgramFolder() + "korvel.ini"));
}

// The system-wide design is the window's own until the user saves one: the save makes the
// user's file and leaves the system-wide one as it was.
TEST_F(MainWindowTest, TheSystemWideDesignIsShownAndNeverWritten) {
    const std::string wide = Folder.Write(Folder.SystemFolder() + "korvel.ini",
                                          "[Defaults]\nNumberStaves=5\nLineWidth=300\n");
    StartProgram();
    EXPECT_EQ(Client().GetDesign().NumberStaves, 5);
    EXPECT_EQ(Client().GetDesign().LineWidth, 300);
    ChooseMenuItem(CM_SAVESETTINGS);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(TempFolder::Read(wide), "[Defaults]\nNumberStaves=5\nLineWidth=300\n");
    const std::string own = TempFolder::Read(Folder.ConfigFolder() + "korvel.ini");
    EXPECT_NE(own.find("NumberStaves=5\n"), std::string::npos) << own;
    EXPECT_NE(own.find("LineWidth=300\n"), std::string::npos) << own;
}

TEST_F(MainWindowTest, FailedSaveIsReportedAndTheDesignKept) {
    Folder.Write("config/korvel", "a file where the configuration folder should be");
    StartProgram();
    const ManuscriptDesign before = Client().GetDesign();
    ChooseMenuItem(CM_SAVESETTINGS);
    ASSERT_EQ(Messages.calls.size(), 1u);
    const MessageBoxCall& call = Messages.calls[0];
    EXPECT_EQ(call.caption, "Korvel");
    EXPECT_EQ(call.style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_NE(call.text.find(Folder.Path() + "config/korvel/korvel.ini"), std::string::npos)
        << call.text;
    EXPECT_EQ(call.owner, Client().GetHandle());
    EXPECT_EQ(Client().GetDesign(), before);
}

TEST_F(MainWindowTest, HelpThenExitSendsOneQuit) {
    StartProgram();
    ChooseMenuItem(CM_HELPCONTENTS);
    ChooseMenuItem(CM_SHAREWARE);
    ASSERT_EQ(Help.calls.size(), 2u);
    EXPECT_EQ(Help.calls[0].command, HELP_CONTENTS);
    EXPECT_EQ(Help.calls[0].helpFile, ProgramFolder() + "korvel.hlp");
    EXPECT_EQ(Help.calls[0].window, Client().GetHandle());
    EXPECT_EQ(Help.calls[1].command, HELP_KEY);
    EXPECT_EQ(Help.calls[1].keyword, "shareware");

    const HWND client = Client().GetHandle();
    ChooseMenuItem(CM_EXIT);
    EXPECT_FALSE(Frame().Widget()->isVisible());
    App.reset();
    ASSERT_EQ(Help.calls.size(), 3u);
    EXPECT_EQ(Help.calls[2].command, HELP_QUIT);
    EXPECT_EQ(Help.calls[2].helpFile, ProgramFolder() + "korvel.hlp");
    // Help closes for the window that opened it, so the quit names the same window.
    EXPECT_EQ(Help.calls[2].window, client);
}

TEST_F(MainWindowTest, ExitWithoutHelpCallsNoHelp) {
    StartProgram();
    ChooseMenuItem(CM_EXIT);
    EXPECT_FALSE(Frame().Widget()->isVisible());
    App.reset();
    EXPECT_TRUE(Help.calls.empty());
}

TEST_F(MainWindowTest, AboutShowsItsDialogUntilOk) {
    StartProgram();
    QString caption;
    QStringList texts;
    WhenModalShown([&](QWidget* modal) {
        caption = modal->windowTitle();
        for (QLabel* label : modal->findChildren<QLabel*>()) {
            texts << label->text();
        }
        auto* ok = modal->findChild<QPushButton*>("control1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "&OK");
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ChooseMenuItem(CM_ABOUT);
    EXPECT_EQ(caption, "About Korvel");
    EXPECT_TRUE(texts.contains("Korvel"));
    EXPECT_TRUE(texts.contains("Version " KORVEL_VERSION));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, UnreadableSettingsStartWithDefaults) {
    std::string binary(4096, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>(i * 7);
    }
    Folder.Write("program/korvel.ini",
                 "[Defaults]\nNumberStaves=lots\nLineWidth=\x01\x02\n" + binary);
    StartProgram();
    EXPECT_EQ(Client().GetDesign(), ManuscriptDesign{});
    EXPECT_EQ(Client().GetDefaultUnit(), 0);
}

TEST_F(MainWindowTest, ExtremeDesignPaintsWithoutHanging) {
    Folder.Write("program/korvel.ini",
                 "[Defaults]\nNumberStaves=32767\nMargins=4294967295 0 4294967196 0\n"
                 "BetweenStaves=0\nLineWidth=2147483647\n");
    StartProgram();
    // Read as the nearest design the dialogs take: 500 staves, and the margin whose pattern is
    // -1 as 0; the line width, 2 km wide, is a length the dialog takes and stays.
    EXPECT_EQ(Client().GetDesign().NumberStaves, 500);
    EXPECT_EQ(Client().GetDesign().MarginLeft, 0);
    EXPECT_EQ(Client().GetDesign().LineWidth, 2147483647);
    const QImage image = Client().Widget()->grab().toImage();
    EXPECT_FALSE(image.isNull());
}

const char kSaveQuestion[] = "Save the manuscript settings?";

// Opens Settings > Manuscript Design, types `staves` as the number of staves and presses OK.
void DesignStaves(const char* staves) {
    WhenModalShown([staves](QWidget* shown) {
        auto* dialog = qobject_cast<QDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(WaitUntilReady(*dialog));
        Retype(*dialog, IDC_NUMBER_STAVES, staves);
        Click(*dialog, IDOK);
        Settle();
        if (dialog->isVisible()) {
            dialog->reject();
            ADD_FAILURE() << "the dialog did not take the design";
        }
    });
}

struct ExitCase {
    const char* name;
    int answer;
    bool closes;
    bool saved;
};

// Exit and the window's own Close, after a change in the Manuscript Design dialog: Yes saves
// and leaves, No leaves without saving, Cancel stays.
TEST_F(MainWindowTest, LeavingWithAChangedDesignAsksToSaveIt) {
    const ExitCase rows[] = {
        {"yes", IDYES, true, true}, {"no", IDNO, true, false}, {"cancel", IDCANCEL, false, false}};
    const std::string file = Folder.ConfigFolder() + "korvel.ini";
    for (const bool fromTheMenu : {true, false}) {
        for (const ExitCase& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (fromTheMenu ? " after Exit" : " after Close"));
            QFile::remove(QString::fromStdString(file));
            Messages.calls.clear();
            StartProgram();
            DesignStaves("3");
            ChooseMenuItem(CM_DESIGN);
            ASSERT_EQ(Client().GetDesign().NumberStaves, 3);
            ASSERT_TRUE(Messages.calls.empty()) << Messages.calls[0].text;

            Messages.answer = row.answer;
            if (fromTheMenu) {
                ChooseMenuItem(CM_EXIT);
            } else {
                Frame().Widget()->close();
            }
            ASSERT_EQ(Messages.calls.size(), 1u) << Messages.calls.back().text;
            const MessageBoxCall& question = Messages.calls[0];
            EXPECT_EQ(question.text, kSaveQuestion);
            EXPECT_EQ(question.caption, "Korvel");
            EXPECT_EQ(question.style, MB_YESNOCANCEL | MB_ICONQUESTION);
            EXPECT_EQ(question.owner, Client().GetHandle());
            EXPECT_EQ(Frame().Widget()->isVisible(), !row.closes);
            EXPECT_EQ(TempFolder::Read(file).find("NumberStaves=3\n") != std::string::npos,
                      row.saved);
            App.reset();
            // The window's own state is kept either way; the design only when saved.
            EXPECT_EQ(TempFolder::Read(file).find("[Defaults]") != std::string::npos, row.saved);
        }
    }
}

// Nothing to save: the design as read, one saved since, or one changed and changed back.
TEST_F(MainWindowTest, LeavingWithTheSavedDesignAsksNothing) {
    const std::vector<std::vector<const char*>> changes = {{}, {"3"}, {"3", "4"}};
    for (const std::vector<const char*>& staves : changes) {
        SCOPED_TRACE(staves.size());
        Folder.Write("program/korvel.ini", "[Defaults]\nNumberStaves=4\n");
        Messages.calls.clear();
        StartProgram();
        for (const char* number : staves) {
            DesignStaves(number);
            ChooseMenuItem(CM_DESIGN);
        }
        if (staves.size() == 1) {
            ChooseMenuItem(CM_SAVESETTINGS);
        }
        Messages.answer = IDCANCEL;
        ChooseMenuItem(CM_EXIT);
        EXPECT_TRUE(Messages.calls.empty()) << Messages.calls.front().text;
        EXPECT_FALSE(Frame().Widget()->isVisible());
        App.reset();
    }
}

// Yes, and the save fails: the failed save is told and the window stays with its design.
TEST_F(MainWindowTest, AFailedSaveOnLeavingKeepsTheWindowOpen) {
    Folder.Write("config/korvel", "a file where the configuration folder should be");
    StartProgram();
    DesignStaves("3");
    ChooseMenuItem(CM_DESIGN);
    Messages.answer = IDYES;
    ChooseMenuItem(CM_EXIT);
    ASSERT_EQ(Messages.calls.size(), 2u);
    EXPECT_EQ(Messages.calls[0].text, kSaveQuestion);
    EXPECT_EQ(Messages.calls[1].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_NE(Messages.calls[1].text.find("The manuscript settings could not be saved to \"" +
                                          Folder.Path() + "config/korvel/korvel.ini\""),
              std::string::npos)
        << Messages.calls[1].text;
    EXPECT_TRUE(Frame().Widget()->isVisible());
    EXPECT_EQ(Client().GetDesign().NumberStaves, 3);

    // The next try, once the way is clear, saves and leaves.
    QFile::remove(QString::fromStdString(Folder.Path() + "config/korvel"));
    Messages.calls.clear();
    ChooseMenuItem(CM_EXIT);
    EXPECT_EQ(Messages.calls.size(), 1u);
    EXPECT_FALSE(Frame().Widget()->isVisible());
    EXPECT_NE(TempFolder::Read(Folder.ConfigFolder() + "korvel.ini").find("NumberStaves=3\n"),
              std::string::npos);
}

// Logging out asks as leaving does: Cancel keeps the session, No lets it end (and is not asked
// again when the session then closes the window).
TEST_F(MainWindowTest, TheEndOfTheSessionAsksToSaveAChangedDesign) {
    StartProgram();
    DesignStaves("3");
    ChooseMenuItem(CM_DESIGN);
    Messages.answer = IDCANCEL;
    EXPECT_FALSE(App->CanEndSession());
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].text, kSaveQuestion);
    EXPECT_TRUE(Frame().Widget()->isVisible());

    Messages.answer = IDNO;
    EXPECT_TRUE(App->CanEndSession());
    EXPECT_EQ(Messages.calls.size(), 2u);
    Frame().Widget()->close();
    EXPECT_EQ(Messages.calls.size(), 2u);
    EXPECT_FALSE(Frame().Widget()->isVisible());
    EXPECT_EQ(TempFolder::Read(Folder.ConfigFolder() + "korvel.ini").find("[Defaults]"),
              std::string::npos);
}

struct UnreadableCase {
    const char* name;
    // Makes the settings file unreadable in a way root meets too; returns its path.
    std::string (*prepare)(const TempFolder& folder);
    const char* reason;
};

// Counts the paints of the main window's page, whenever it is made.
class PagePaints : public QObject {
  public:
    explicit PagePaints(const std::unique_ptr<KorvelApp>& app) : App(app) {}
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const TFrameWindow* frame = App ? App->GetMainWindow() : nullptr;
        if (event->type() == QEvent::Paint && frame != nullptr &&
            frame->GetClientWindow() != nullptr && watched == frame->GetClientWindow()->Widget()) {
            ++paints;
        }
        return false;
    }

  private:
    const std::unique_ptr<KorvelApp>& App;
};

// Reported once the window is there to own the message, with the file and the reason, and its
// page painted, so the first frame does not wait for the message box; the window shows the
// default design.
TEST_F(MainWindowTest, AnUnreadableSettingsFileIsReportedOnceTheWindowIsShown) {
    const UnreadableCase rows[] = {
        {"a folder in its place",
         [](const TempFolder& folder) {
             folder.Write("config/korvel/korvel.ini/inside", "");
             return folder.Path() + "config/korvel/korvel.ini";
         },
         "Is a directory"},
        {"larger than a settings file may be",
         [](const TempFolder& folder) {
             return folder.Write("program/korvel.ini", "[Defaults]\nNumberStaves=5\n" +
                                                           std::string(kLargestProfileFile, ';'));
         },
         "Larger than 16 MB, the most a settings file may hold"},
    };
    for (const UnreadableCase& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string file = row.prepare(folder);
        SetProgramPaths(folder.Path() + "program/korvel");
        // Whether the window was on the screen, and its page painted, when each message came.
        std::vector<bool> windowShown;
        std::vector<bool> pagePainted;
        PagePaints paints(App);
        qApp->installEventFilter(&paints);
        const MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxCall& call) {
            windowShown.push_back(App && App->GetMainWindow() != nullptr &&
                                  App->GetMainWindow()->Widget()->isVisible());
            pagePainted.push_back(paints.paints > 0);
            return Messages.calls.push_back(call), IDOK;
        });
        Messages.calls.clear();
        App = std::make_unique<KorvelApp>();
        EXPECT_TRUE(Messages.calls.empty()) << "before the window was made";
        ASSERT_TRUE(App->InitInstance());
        ASSERT_TRUE(WaitFor([&] { return !Messages.calls.empty(); }));
        SetMessageBoxHandler(previous);
        qApp->removeEventFilter(&paints);
        ASSERT_EQ(Messages.calls.size(), 1u);
        const MessageBoxCall& call = Messages.calls[0];
        EXPECT_EQ(windowShown, std::vector<bool>{true});
        EXPECT_EQ(pagePainted, std::vector<bool>{true});
        EXPECT_EQ(call.owner, Client().GetHandle());
        EXPECT_EQ(call.caption, "Korvel");
        EXPECT_EQ(call.style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(call.text, "The settings file \"" + file + "\" could not be read: " + row.reason +
                                 ".\nKorvel starts with the default design.");
        EXPECT_EQ(Client().GetDesign(), ManuscriptDesign{});
        App.reset();
    }
}

// A save over a file that cannot be read asks first: No keeps it and saves nothing, Yes puts
// the design in its place.
TEST_F(MainWindowTest, ASaveOverAnUnreadableFileAsksToReplaceIt) {
    const std::string large =
        "[Defaults]\nNumberStaves=5\n" + std::string(kLargestProfileFile, ';');
    const std::string file = Folder.Write("program/korvel.ini", large);
    StartProgram();
    ASSERT_TRUE(WaitFor([&] { return Messages.calls.size() == 1; }));
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        Messages.calls.clear();
        Messages.answer = answer;
        ChooseMenuItem(CM_SAVESETTINGS);
        ASSERT_EQ(Messages.calls.size(), 1u) << Messages.calls.back().text;
        EXPECT_EQ(Messages.calls[0].style, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(Messages.calls[0].caption, "Korvel");
        EXPECT_EQ(Messages.calls[0].text,
                  "The settings file \"" + file +
                      "\" could not be read: Larger than 16 MB, the most a settings file may "
                      "hold.\nReplace it? What it holds now will be lost.");
    }
    EXPECT_EQ(TempFolder::Read(file),
              "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\nBetweenLines=2000\n"
              "BetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n");
}

// A design that was never changed leaves without a question, even over an unreadable file.
TEST_F(MainWindowTest, AnUnreadableFileAloneAsksNothingOnLeaving) {
    Folder.Write("config/korvel/korvel.ini/inside", "");
    StartProgram();
    ASSERT_TRUE(WaitFor([&] { return Messages.calls.size() == 1; }));
    ChooseMenuItem(CM_EXIT);
    EXPECT_EQ(Messages.calls.size(), 1u);
    EXPECT_FALSE(Frame().Widget()->isVisible());
}

// The help window itself instead of the recorder, for the length of a test.
class RealHelp {
  public:
    RealHelp() : Recording(SetWinHelpRecorder({})) {}
    ~RealHelp() { SetWinHelpRecorder(Recording); }
    RealHelp(const RealHelp&) = delete;
    RealHelp& operator=(const RealHelp&) = delete;

  private:
    WinHelpRecorder Recording;
};

// The help the menu opened stays when a dialog that showed its own topic closes; the dialog's
// help alone closes with it; leaving the program closes what is left and keeps its place.
TEST_F(MainWindowTest, HelpClosesWithTheLastWindowThatAskedForIt) {
    struct Row {
        const char* what;
        bool fromTheMenu;
    };
    for (const Row row : {Row{"menu and dialog", true}, Row{"dialog alone", false}}) {
        SCOPED_TRACE(row.what);
        RealHelp realHelp;
        // The build's help book, beside the program as an installation puts it there.
        for (const char* file : {"korvel.qhc", "korvel.qch"}) {
            QFile::remove(QString::fromStdString(ProgramFolder()) + file);
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramFolder())));
            ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_BINARY_DIR "/bin/") + file,
                                    QString::fromStdString(ProgramFolder()) + file));
        }
        StartProgram();
        if (row.fromTheMenu) {
            ChooseMenuItem(CM_HELPCONTENTS);
            ASSERT_NE(OpenHelpWindow(), nullptr);
        }
        int width = 0;
        InDialog("Manuscript Design", CM_DESIGN, [&](QDialog& dialog) {
            Click(dialog, IDHELP);
            ASSERT_NE(OpenHelpWindow(), nullptr);
            width = OpenHelpWindow()->width();
            Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(OpenHelpWindow() != nullptr, row.fromTheMenu);

        ChooseMenuItem(CM_EXIT);
        App.reset();
        EXPECT_EQ(OpenHelpWindow(), nullptr);
        EXPECT_TRUE(Messages.calls.empty());
        // The help's place is kept in the program's own settings file.
        EXPECT_EQ(GetPrivateProfileInt("Help", "Width", 0, Folder.ConfigFolder() + "korvel.ini"),
                  static_cast<unsigned>(width));
    }
}
}  // namespace
