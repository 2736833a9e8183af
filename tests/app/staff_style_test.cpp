// The Staff Style dialog as the user meets it: reached from the Settings menu on an A4 page,
// driven by keys and clicks: the presets and the fields following each other, the system's own
// check, Enter, Tab, Cancel and Escape, OK and the repaint, and help.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "layout/staff_style.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "units/distance_text.h"

namespace {

constexpr std::int16_t kA4 = 9;
const std::string kSystemMessage =
    "Please enter the system as the number of lines of each stave, 1 to 9, for 1 to 4 staves "
    "joined by \"+\", with \"t\" after a tablature stave: for example \"5+6t\".";
constexpr int kJoinIds[] = {IDC_JOIN_NONE, IDC_JOIN_LINE, IDC_JOIN_BRACE, IDC_JOIN_BRACKET};

QComboBox* PresetList(QWidget& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(IDC_STYLE_PRESET));
}

std::string Preset(QWidget& dialog) {
    return PresetList(dialog)->currentText().toStdString();
}

std::string Text(QWidget& dialog, int id) {
    return EditControl(dialog, id)->text().toStdString();
}

// The join whose radio button is checked; -1 for none or more than one.
int CheckedJoin(QWidget& dialog) {
    int checked = -1;
    for (int join = 0; join < 4; ++join) {
        if (ButtonControl(dialog, kJoinIds[join])->isChecked()) {
            checked = checked == -1 ? join : -2;
        }
    }
    return checked < 0 ? -1 : checked;
}

class StaffStyleTest : public MainWindowTest {
  protected:
    // Opens Settings > Staff Style (or the dialog by `open`) and runs `steps` inside it.
    bool Style(const std::function<void(QDialog&)>& steps, const std::function<void()>& open = {}) {
        return InDialog("staff style", CM_STAFFSTYLE, steps, open);
    }

    const StaffStyle& Shown() const { return Client().GetDesign().Style; }
};

TEST_F(StaffStyleTest, OpensOnTheClassicStyleWithEveryPresetAndTabGoesInTemplateOrder) {
    StartProgram(PaperSetup(kA4));
    Style([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Staff Style");
        QStringList listed;
        for (int row = 0; row < PresetList(dialog)->count(); ++row) {
            listed << PresetList(dialog)->itemText(row);
        }
        EXPECT_EQ(listed,
                  (QStringList{"Single staff", "Piano", "Organ (three staves)",
                               "Notation and tablature", "Guitar tablature", "Bass tablature",
                               "Choir (four staves)", "Percussion", "Custom"}));
        EXPECT_EQ(Preset(dialog), "Single staff");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), "5");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM_SPACE), "10 mm");
        EXPECT_EQ(Text(dialog, IDC_STYLE_BARS), "0");
        EXPECT_EQ(CheckedJoin(dialog), 0);

        // The list has the focus first; Tab goes through the tab stops and round again, the
        // joins one stop at the join checked.
        std::vector<int> order;
        QWidget* at = QApplication::focusWidget();
        for (int i = 0; i < 9 && at != nullptr; ++i) {
            order.push_back(at->property("controlId").toInt());
            QTest::keyClick(at, Qt::Key_Tab);
            Settle();
            at = QApplication::focusWidget();
        }
        const std::vector<int> expected = {
            IDC_STYLE_PRESET, IDC_STYLE_SYSTEM, IDC_STYLE_SYSTEM_SPACE,
            IDC_STYLE_BARS,   IDC_JOIN_NONE,    IDOK,
            IDCANCEL,         IDHELP,           IDC_STYLE_PRESET};
        EXPECT_EQ(order, expected);
    });
}

// Each preset chosen by the arrow key fills every field with its own style.
TEST_F(StaffStyleTest, ChoosingAPresetByKeysFillsTheFields) {
    StartProgram(PaperSetup(kA4));
    Style([](QDialog& dialog) {
        QComboBox* list = PresetList(dialog);
        for (const StaffPreset& preset : StaffPresets().subspan(1)) {
            QTest::keyClick(list, Qt::Key_Down);
            Settle();
            const std::string name(preset.name);
            EXPECT_EQ(Preset(dialog), name);
            EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), FormatSystem(preset.style)) << name;
            EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM_SPACE),
                      FormatDistance(preset.style.SystemSpace, kMillimetreUnit))
                << name;
            EXPECT_EQ(Text(dialog, IDC_STYLE_BARS), std::to_string(preset.style.Bars)) << name;
            EXPECT_EQ(CheckedJoin(dialog), static_cast<int>(preset.style.Join)) << name;
        }
        // Custom keeps the fields as the last preset left them.
        QTest::keyClick(list, Qt::Key_Down);
        Settle();
        EXPECT_EQ(Preset(dialog), "Custom");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), FormatSystem(StaffPresets().back().style));
    });
}

// An edit makes the list show the preset the fields now make: Custom for a changed one, and for
// a field half typed; the preset again when its values come back.
TEST_F(StaffStyleTest, EditingAFieldShowsCustomOrThePresetTheFieldsMake) {
    StartProgram(PaperSetup(kA4));
    Style([](QDialog& dialog) {
        QTest::keyClick(PresetList(dialog), Qt::Key_Down);
        Settle();
        ASSERT_EQ(Preset(dialog), "Piano");
        const std::string pianoSpace = Text(dialog, IDC_STYLE_SYSTEM_SPACE);

        const struct {
            int id;
            const char* typed;
            const char* preset;
        } rows[] = {
            {IDC_STYLE_BARS, "4", "Custom"},
            {IDC_STYLE_BARS, "0", "Piano"},
            {IDC_STYLE_SYSTEM, "5+", "Custom"},
            {IDC_STYLE_SYSTEM, "5+6t", "Custom"},
            {IDC_STYLE_SYSTEM, "5 + 5", "Piano"},
            {IDC_STYLE_SYSTEM_SPACE, "11 mm", "Custom"},
            {IDC_STYLE_SYSTEM_SPACE, pianoSpace.c_str(), "Piano"},
        };
        for (const auto& row : rows) {
            Retype(dialog, row.id, row.typed);
            EXPECT_EQ(Preset(dialog), row.preset) << row.id << " " << row.typed;
        }
        Click(dialog, IDC_JOIN_BRACKET);
        EXPECT_EQ(Preset(dialog), "Custom");
        Click(dialog, IDC_JOIN_BRACE);
        EXPECT_EQ(Preset(dialog), "Piano");
        // Choosing fills the fields without their edits turning the list to Custom.
        QTest::keyClick(PresetList(dialog), Qt::Key_Down);
        Settle();
        EXPECT_EQ(Preset(dialog), "Organ (three staves)");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), "5+5+5");
    });
}

// A system that is not 1 to 4 staves of 1 to 9 lines is refused at OK with the system's message,
// and the dialog stays with the text as typed; letters other than "t" cannot be typed at all.
TEST_F(StaffStyleTest, RefusedSystemGivesItsMessageAndKeepsTheDialog) {
    StartProgram(PaperSetup(kA4));
    for (const char* system : {"5+5+5+5+5", "10", "0", "5++5", "t", "+5", ""}) {
        Messages.calls.clear();
        const bool closed = Style([&](QDialog& dialog) {
            Retype(dialog, IDC_STYLE_SYSTEM, system);
            QTest::keyClick(EditControl(dialog, IDC_STYLE_SYSTEM), Qt::Key_Return);
            Settle();
            ASSERT_EQ(Messages.calls.size(), 1u) << system;
            EXPECT_EQ(Messages.calls[0].text, kSystemMessage);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), system);
            EXPECT_EQ(QApplication::focusWidget(), EditControl(dialog, IDC_STYLE_SYSTEM));
        });
        EXPECT_FALSE(closed) << system;
        EXPECT_EQ(Shown(), StaffStyle{}) << system;
    }
    Style([](QDialog& dialog) {
        Retype(dialog, IDC_STYLE_SYSTEM, "5x+6T");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), "5+6t");
    });
}

// The space and the bars have the validators of their kind: a length, and 0 to the most bars.
TEST_F(StaffStyleTest, SpaceAndBarsAreCheckedAtOk) {
    StartProgram(PaperSetup(kA4));
    const struct {
        int id;
        const char* typed;
        std::string message;
    } rows[] = {
        {IDC_STYLE_SYSTEM_SPACE, "12 xx",
         "Please enter the distance in the format \" 12.345 xx\" where xx is \"in\", \"cm\" or "
         "\"mm\"."},
        {IDC_STYLE_BARS, "65", "Value is not in the range 0 to 64."},
    };
    for (const auto& row : rows) {
        Messages.calls.clear();
        const bool closed = Style([&](QDialog& dialog) {
            Retype(dialog, row.id, row.typed);
            Click(dialog, IDOK);
            ASSERT_EQ(Messages.calls.size(), 1u) << row.typed;
            EXPECT_EQ(Messages.calls[0].text, row.message);
            EXPECT_EQ(QApplication::focusWidget(), EditControl(dialog, row.id));
        });
        EXPECT_FALSE(closed) << row.typed;
        EXPECT_EQ(Shown(), StaffStyle{});
    }
}

TEST_F(StaffStyleTest, CancelAndEscapeChangeNothingAndRepaint) {
    StartProgram(PaperSetup(kA4));
    const ManuscriptDesign before = Client().GetDesign();
    const std::function<void(QDialog&)> endings[] = {
        [](QDialog& dialog) { Click(dialog, IDCANCEL); },
        [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](QDialog& dialog) { dialog.close(); },
    };
    for (const auto& end : endings) {
        PaintsAfterEvents();
        const bool closed = Style([&](QDialog& dialog) {
            QTest::keyClick(PresetList(dialog), Qt::Key_Down);
            Retype(dialog, IDC_STYLE_BARS, "8");
            Click(dialog, IDC_JOIN_BRACKET);
            end(dialog);
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Client().GetDesign(), before);
        EXPECT_GT(PaintsAfterEvents(), 0);
    }
    EXPECT_TRUE(Messages.calls.empty());
}

// OK, by Enter in a field, takes the style into the design (and of the rest only the room
// between systems a taller system needs) and the preview is painted again; Save manuscript
// settings is what writes it.
TEST_F(StaffStyleTest, EnterTakesTheStyleIntoTheDesignAndRepaints) {
    StartProgram(PaperSetup(kA4));
    const ManuscriptDesign before = Client().GetDesign();
    PaintsAfterEvents();
    const bool closed = Style([](QDialog& dialog) {
        QTest::keyClick(PresetList(dialog), Qt::Key_Down);
        Retype(dialog, IDC_STYLE_SYSTEM, "5+6t");
        Retype(dialog, IDC_STYLE_SYSTEM_SPACE, "14,5");
        Retype(dialog, IDC_STYLE_BARS, "4");
        Click(dialog, IDC_JOIN_LINE);
        QTest::keyClick(EditControl(dialog, IDC_STYLE_BARS), Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_TRUE(closed);
    EXPECT_GT(PaintsAfterEvents(), 0);
    StaffStyle expected;
    ASSERT_TRUE(ParseSystem(expected, "5+6t"));
    expected.SystemSpace = 14500;
    expected.Bars = 4;
    expected.Join = SystemJoin::Line;
    EXPECT_EQ(Shown(), expected);
    // The taller system keeps the 12 mm the single staves had between them: 14.5 mm to the
    // tablature stave, its five spaces of 2 mm, then the room.
    ManuscriptDesign others = Client().GetDesign();
    EXPECT_EQ(others.BetweenStaves, 14500 + 10000 + 12000);
    others.Style = before.Style;
    others.BetweenStaves = before.BetweenStaves;
    EXPECT_EQ(others, before);
    EXPECT_TRUE(Messages.calls.empty());

    // Opened again, the dialog shows the style taken.
    Style([](QDialog& dialog) {
        EXPECT_EQ(Preset(dialog), "Custom");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), "5+6t");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM_SPACE), "14.5 mm");
        EXPECT_EQ(Text(dialog, IDC_STYLE_BARS), "4");
        EXPECT_EQ(CheckedJoin(dialog), static_cast<int>(SystemJoin::Line));
    });
}

// Twelve staves fit the page; twelve choir systems do not: OK asks as the design dialog does,
// Cancel keeps the dialog and the design, OK takes the style.
TEST_F(StaffStyleTest, StyleThatNoLongerFitsIsAskedAboutFirst) {
    StartProgram(PaperSetup(kA4), "NumberStaves=12\n");
    ASSERT_TRUE(Client().DesignFitsPage(Client().GetPageSize(), Client().GetDesign()));
    Messages.answer = IDCANCEL;
    const bool closed = Style([&](QDialog& dialog) {
        Retype(dialog, IDC_STYLE_SYSTEM, "5+5+5+5");
        Click(dialog, IDOK);
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text,
                  "Some of the lines are below the bottom margin and won't be printed.  Is this OK "
                  "or do you want to cancel and change the settings?");
        EXPECT_EQ(Messages.calls[0].style, MB_OKCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(Messages.calls[0].owner, reinterpret_cast<HWND>(&dialog));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Shown(), StaffStyle{});

        Messages.answer = IDOK;
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Messages.calls.size(), 2u);
    EXPECT_EQ(FormatSystem(Shown()), "5+5+5+5");
    EXPECT_FALSE(Client().DesignFitsPage(Client().GetPageSize(), Client().GetDesign()));
}

TEST_F(StaffStyleTest, HelpOpensTheStaffStyleTopicAndIsQuitOnClose) {
    StartProgram(PaperSetup(kA4));
    HWND dialogHandle = nullptr;
    Style([&](QDialog& dialog) {
        dialogHandle = reinterpret_cast<HWND>(&dialog);
        Click(dialog, IDHELP);
        ASSERT_EQ(Help.calls.size(), 1u);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDCANCEL);
    });
    ASSERT_EQ(Help.calls.size(), 2u);
    EXPECT_EQ(Help.calls[0].command, HELP_KEY);
    EXPECT_EQ(Help.calls[0].keyword, "staff style");
    EXPECT_EQ(Help.calls[0].window, dialogHandle);
    EXPECT_EQ(Help.calls[1].command, HELP_QUIT);
    // Help closes for the window that opened it, so the quit names the same window.
    EXPECT_EQ(Help.calls[1].window, dialogHandle);
}

// Alt+S opens the Settings menu, and "t" there is Staff Style.
TEST_F(StaffStyleTest, MenuItemIsReachedByItsMnemonic) {
    StartProgram(PaperSetup(kA4));
    auto* frame = static_cast<QMainWindow*>(Frame().Widget());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const bool closed = Style(
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Staff Style");
            Click(dialog, IDOK);
        },
        [frame] {
            QTest::keyClick(frame, Qt::Key_S, Qt::AltModifier);
            QMenu* settings = nullptr;
            ASSERT_TRUE(WaitFor([&] {
                settings = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return settings != nullptr;
            }));
            EXPECT_EQ(settings->title(), "&Settings");
            QTest::keyClick(settings, Qt::Key_T);
        });
    EXPECT_TRUE(closed);
}

}  // namespace
