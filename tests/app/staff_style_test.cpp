// The Staff Style dialog as the user meets it: reached from the Settings menu on an A4 page,
// driven by keys and clicks: the presets and the fields following each other, the fields' own
// checks and the keys they refuse aloud, Enter, Tab, Cancel and Escape, OK and the repaint, the
// way back to the style before, the offer to fill the page, staves refused, and help.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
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
#include "support/event_waits.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "units/distance_text.h"

namespace {

constexpr std::int16_t kA4 = 9;
const std::string kSystemMessage =
    "Please enter the system as each stave's lines, 1 to 9, for 1 to 4 staves joined by \"+\": "
    "\"t\" after a tablature stave, \":0.75\" after a smaller one, a group in braces or "
    "brackets. For example \"5+6t\" or \"5:0.75+{5+5}\".";
const std::string kBarsMessage = "Please enter the number of bars, 0 to 64.";
const std::string kTabSpacingMessage =
    "Please enter the tablature spacing as a ratio to the line spacing, 0.5 to 4: for example "
    "\"1.5\".";
constexpr int kJoinIds[] = {IDC_JOIN_NONE, IDC_JOIN_LINE, IDC_JOIN_BRACE, IDC_JOIN_BRACKET};

QComboBox* PresetList(QWidget& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(IDC_STYLE_PRESET));
}

std::string Preset(QWidget& dialog) {
    return PresetList(dialog)->currentText().toStdString();
}

QComboBox* BarLineList(QWidget& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(IDC_STYLE_BAR_LINES));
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
        EXPECT_EQ(listed, (QStringList{"Single staff", "Piano", "Organ (three staves)",
                                       "Notation and tablature", "Guitar tablature",
                                       "Bass tablature", "Choir (four staves)", "Voice and piano",
                                       "Percussion", "Bass notation and tablature", "Custom"}));
        EXPECT_EQ(Preset(dialog), "Single staff");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), "5");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM_SPACE), "10 mm");
        EXPECT_EQ(Text(dialog, IDC_STYLE_BARS), "0");
        EXPECT_EQ(Text(dialog, IDC_STYLE_TAB_SPACING), "1.5");
        EXPECT_EQ(CheckedJoin(dialog), 0);
        QStringList spans;
        for (int row = 0; row < BarLineList(dialog)->count(); ++row) {
            spans << BarLineList(dialog)->itemText(row);
        }
        EXPECT_EQ(spans, (QStringList{"As the join sets them", "Through the system",
                                      "Each stave on its own", "Between the staves only"}));
        EXPECT_EQ(BarLineList(dialog)->currentText(), "As the join sets them");

        // The list has the focus first; Tab goes through the tab stops and round again, the
        // joins one stop at the join checked.
        std::vector<int> order;
        QWidget* at = QApplication::focusWidget();
        for (int i = 0; i < 16 && at != nullptr; ++i) {
            order.push_back(at->property("controlId").toInt());
            QTest::keyClick(at, Qt::Key_Tab);
            Settle();
            at = QApplication::focusWidget();
        }
        const std::vector<int> expected = {IDC_STYLE_PRESET,
                                           IDC_STYLE_SYSTEM,
                                           IDC_STYLE_SYSTEM_SPACE,
                                           IDC_STYLE_BARS,
                                           IDC_STYLE_TAB_SPACING,
                                           IDC_JOIN_NONE,
                                           IDC_STYLE_BAR_LINES,
                                           IDC_STYLE_CLEF_1,
                                           IDC_STYLE_CLEF_2,
                                           IDC_STYLE_CLEF_3,
                                           IDC_STYLE_CLEF_4,
                                           IDC_STYLE_CLEFS_ON,
                                           IDOK,
                                           IDCANCEL,
                                           IDHELP,
                                           IDC_STYLE_PRESET};
        EXPECT_EQ(order, expected);
    });
}

// Each preset chosen by the arrow key fills every field with its own style, measured on the
// design: on the default page (2 mm between lines, top to top) a preset of several staves leaves
// six line spaces, 12 mm, under each 8 mm stave, so 20 mm from top line to top line. The bars
// and the tablature spacing typed stay.
TEST_F(StaffStyleTest, ChoosingAPresetByKeysFillsTheFields) {
    StartProgram(PaperSetup(kA4));
    Style([](QDialog& dialog) {
        Retype(dialog, IDC_STYLE_BARS, "3");
        Retype(dialog, IDC_STYLE_TAB_SPACING, "2");
        QComboBox* list = PresetList(dialog);
        for (const StaffPreset& preset : StaffPresets().subspan(1)) {
            QTest::keyClick(list, Qt::Key_Down);
            Settle();
            const std::string name(preset.name);
            EXPECT_EQ(Preset(dialog), name);
            EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), FormatSystem(preset.style)) << name;
            if (preset.style.StaveCount > 1) {
                EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM_SPACE), "20 mm") << name;
            }
            EXPECT_EQ(Text(dialog, IDC_STYLE_BARS), "3") << name;
            EXPECT_EQ(Text(dialog, IDC_STYLE_TAB_SPACING), "2") << name;
            EXPECT_EQ(CheckedJoin(dialog), static_cast<int>(preset.style.Join)) << name;
            EXPECT_EQ(BarLineList(dialog)->currentIndex(), static_cast<int>(preset.style.BarLines))
                << name;
        }
        // Custom keeps the fields as the last preset left them.
        QTest::keyClick(list, Qt::Key_Down);
        Settle();
        EXPECT_EQ(Preset(dialog), "Custom");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), FormatSystem(StaffPresets().back().style));
    });
}

// An edit makes the list show the preset the fields now make: Custom for a changed one, and for
// a field half typed; the preset again when its values come back. A preset keeps the design's
// bars and tablature spacing, so those make no other preset; the bar lines' choice does.
TEST_F(StaffStyleTest, EditingAFieldShowsCustomOrThePresetTheFieldsMake) {
    StartProgram(PaperSetup(kA4));
    Style([](QDialog& dialog) {
        QTest::keyClick(PresetList(dialog), Qt::Key_Down);
        Settle();
        ASSERT_EQ(Preset(dialog), "Piano");
        const std::string pianoSpace = Text(dialog, IDC_STYLE_SYSTEM_SPACE);

        constexpr int kChooseBassClef = -1;  // not a field to type into: a clef to choose
        const struct {
            int id;
            const char* typed;
            const char* preset;
        } rows[] = {
            {IDC_STYLE_BARS, "4", "Piano"},
            {IDC_STYLE_TAB_SPACING, "2,5", "Piano"},
            {IDC_STYLE_TAB_SPACING, "", "Custom"},
            {IDC_STYLE_TAB_SPACING, "1.5", "Piano"},
            {IDC_STYLE_BARS, "", "Custom"},
            {IDC_STYLE_BARS, "0", "Piano"},
            {IDC_STYLE_SYSTEM, "5+", "Custom"},
            {IDC_STYLE_SYSTEM, "5+6t", "Custom"},
            // The tablature stave lost the piano's bass clef: five lines again are no piano
            // until the bass clef is chosen again.
            {IDC_STYLE_SYSTEM, "5 + 5", "Custom"},
            {kChooseBassClef, "", "Piano"},
            {IDC_STYLE_SYSTEM_SPACE, "11 mm", "Custom"},
            {IDC_STYLE_SYSTEM_SPACE, pianoSpace.c_str(), "Piano"},
        };
        for (const auto& row : rows) {
            if (row.id == kChooseBassClef) {
                QComboBox* clef =
                    dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(IDC_STYLE_CLEF_2));
                ASSERT_NE(clef, nullptr);
                QTest::keyClick(clef, Qt::Key_Down);  // treble
                QTest::keyClick(clef, Qt::Key_Down);  // bass
                Settle();
                EXPECT_EQ(clef->currentText(), "Bass");
            } else {
                Retype(dialog, row.id, row.typed);
            }
            EXPECT_EQ(Preset(dialog), row.preset) << row.id << " " << row.typed;
        }
        Click(dialog, IDC_JOIN_BRACKET);
        EXPECT_EQ(Preset(dialog), "Custom");
        Click(dialog, IDC_JOIN_BRACE);
        EXPECT_EQ(Preset(dialog), "Piano");
        QTest::keyClick(BarLineList(dialog), Qt::Key_Down);
        Settle();
        EXPECT_EQ(BarLineList(dialog)->currentText(), "Through the system");
        EXPECT_EQ(Preset(dialog), "Custom");
        QTest::keyClick(BarLineList(dialog), Qt::Key_Up);
        Settle();
        EXPECT_EQ(Preset(dialog), "Piano");
        // Choosing fills the fields without their edits turning the list to Custom.
        QTest::keyClick(PresetList(dialog), Qt::Key_Down);
        Settle();
        EXPECT_EQ(Preset(dialog), "Organ (three staves)");
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), "5+5+5");
    });
}

// A system that is not 1 to 4 staves of 1 to 9 lines is refused at OK with the system's message,
// and the dialog stays with the text as typed.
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
}

// Groups in the system take a system line or none: with the brace or bracket chosen for the whole
// system OK is refused with the groups' message and the dialog stays on the system; with the
// system line the groups are kept and drawn.
TEST_F(StaffStyleTest, GroupsUnderABraceForTheWholeSystemAreRefused) {
    StartProgram(PaperSetup(kA4));
    for (const int join : {IDC_JOIN_BRACE, IDC_JOIN_BRACKET}) {
        Messages.calls.clear();
        const bool closed = Style([&](QDialog& dialog) {
            Retype(dialog, IDC_STYLE_SYSTEM, "5+{5+5}");
            Click(dialog, join);
            QTest::keyClick(EditControl(dialog, IDC_STYLE_SYSTEM), Qt::Key_Return);
            Settle();
            ASSERT_EQ(Messages.calls.size(), 1u) << join;
            EXPECT_EQ(Messages.calls[0].text,
                      "A system with groups of staves of its own is joined by a system line or "
                      "by none. Choose one of them, or leave the braces and brackets out of the "
                      "system.");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), EditControl(dialog, IDC_STYLE_SYSTEM));
        });
        EXPECT_FALSE(closed) << join;
        EXPECT_EQ(Shown(), StaffStyle{}) << join;
    }
    Messages.calls.clear();
    const bool closed = Style([&](QDialog& dialog) {
        Retype(dialog, IDC_STYLE_SYSTEM, "[5+5]+{5+5}");
        Click(dialog, IDC_JOIN_LINE);
        QTest::keyClick(EditControl(dialog, IDC_STYLE_SYSTEM), Qt::Key_Return);
        Settle();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(FormatSystem(Shown()), "[5+5]+{5+5}");
    EXPECT_EQ(JoinedGroups(Shown()),
              (std::vector<StaveGroup>{{0, 1, SystemJoin::Bracket}, {2, 3, SystemJoin::Brace}}));
}

// A key the system, bars or tablature box cannot take is refused whole, and the box's own message
// says why (it was once refused without a word, and the user wondered where the key went); the
// box keeps the rest of what was typed. A capital "T" is lower-cased, not refused.
TEST_F(StaffStyleTest, KeysTheBoxesCannotTakeAreRefusedWithTheirMessage) {
    StartProgram(PaperSetup(kA4));
    const struct {
        int id;
        const char* typed;
        const char* kept;
        const std::string* message;  // null: none
    } rows[] = {
        {IDC_STYLE_SYSTEM, "5+6x", "5+6", &kSystemMessage},
        {IDC_STYLE_SYSTEM, "5;6", "56", &kSystemMessage},
        {IDC_STYLE_SYSTEM, "5+6T", "5+6t", nullptr},
        {IDC_STYLE_BARS, "-1", "1", &kBarsMessage},
        {IDC_STYLE_BARS, "4x", "4", &kBarsMessage},
        {IDC_STYLE_BARS, "4.5", "45", &kBarsMessage},
        {IDC_STYLE_BARS, "12", "12", nullptr},
        {IDC_STYLE_TAB_SPACING, "2x", "2", &kTabSpacingMessage},
        {IDC_STYLE_TAB_SPACING, "1,75", "1,75", nullptr},
    };
    Style([&](QDialog& dialog) {
        for (const auto& row : rows) {
            Messages.calls.clear();
            Retype(dialog, row.id, row.typed);
            Settle();
            EXPECT_EQ(Text(dialog, row.id), row.kept) << row.typed;
            if (row.message == nullptr) {
                EXPECT_TRUE(Messages.calls.empty()) << row.typed;
                continue;
            }
            ASSERT_EQ(Messages.calls.size(), 1u) << row.typed;
            EXPECT_EQ(Messages.calls[0].text, *row.message) << row.typed;
            EXPECT_EQ(Messages.calls[0].style & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
            EXPECT_EQ(Messages.calls[0].caption, "Korvel");
            EXPECT_EQ(QApplication::focusWidget(), EditControl(dialog, row.id)) << row.typed;
        }

        // Pasted text with one character the box cannot take is refused whole, aloud.
        Messages.calls.clear();
        Retype(dialog, IDC_STYLE_SYSTEM, "5");
        QApplication::clipboard()->setText("+6x");
        QTest::keyClick(EditControl(dialog, IDC_STYLE_SYSTEM), Qt::Key_V, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(Text(dialog, IDC_STYLE_SYSTEM), "5");
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text, kSystemMessage);
    });

    // The Manuscript Design dialog's boxes keep their classic silent refusal.
    Messages.calls.clear();
    InDialog("design", CM_DESIGN, [](QDialog& dialog) {
        Retype(dialog, IDC_NUMBER_STAVES, "x3");
        EXPECT_EQ(Text(dialog, IDC_NUMBER_STAVES), "3");
    });
    EXPECT_TRUE(Messages.calls.empty());
}

// The space, the bars and the tablature spacing have validators of their own kind: a length,
// 0 to the most bars (in the bars' own words, which serve for a letter as for a number too
// large), and a ratio of 0.5 to 4.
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
        {IDC_STYLE_BARS, "65", kBarsMessage},
        {IDC_STYLE_BARS, "", kBarsMessage},
        {IDC_STYLE_TAB_SPACING, "0.25", kTabSpacingMessage},
        {IDC_STYLE_TAB_SPACING, "4.001", kTabSpacingMessage},
        {IDC_STYLE_TAB_SPACING, "1.5.", kTabSpacingMessage},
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
    for (const DialogEnding& ending : EndingsWithoutOk()) {
        SCOPED_TRACE(ending.name);
        PaintsAfterEvents();
        const bool closed = Style([&](QDialog& dialog) {
            QTest::keyClick(PresetList(dialog), Qt::Key_Down);
            Retype(dialog, IDC_STYLE_BARS, "8");
            Click(dialog, IDC_JOIN_BRACKET);
            ending.end(dialog);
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
        Retype(dialog, IDC_STYLE_TAB_SPACING, "1,25");
        Click(dialog, IDC_JOIN_LINE);
        QTest::keyClick(BarLineList(dialog), Qt::Key_Down);
        QTest::keyClick(BarLineList(dialog), Qt::Key_Down);
        Retype(dialog, IDC_STYLE_BARS, "4");
        QTest::keyClick(EditControl(dialog, IDC_STYLE_BARS), Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_TRUE(closed);
    EXPECT_GT(PaintsAfterEvents(), 0);
    StaffStyle expected;
    ASSERT_TRUE(ParseSystem(expected, "5+6t"));
    expected.SystemSpace = 14500;
    expected.Bars = 4;
    expected.Join = SystemJoin::Line;
    expected.TabSpacing = 1250;
    expected.BarLines = BarLineSpan::EachStave;
    // The piano chosen first left its treble clef on the staff; its bass clef went when the
    // second stave became tablature.
    expected.Staves[0].StartClef = Clef::Treble;
    EXPECT_EQ(Shown(), expected);
    // The taller system no longer fits the 20 mm from top to top, so the space grows just so far
    // that the room between systems is a quarter more than the room inside one (14.5 mm less the
    // 8 mm stave: 6.5 mm, and a quarter of it 1.625 mm): 14.5 mm to the tablature stave, its five
    // spaces of 1.25 x 2 mm, then 8.125 mm. (The single staves' 12 mm of room is not kept: a
    // system needs only the room its own staves set.)
    ManuscriptDesign others = Client().GetDesign();
    EXPECT_EQ(others.BetweenStaves, 14500 + 12500 + 8125);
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
        EXPECT_EQ(Text(dialog, IDC_STYLE_TAB_SPACING), "1.25");
        EXPECT_EQ(CheckedJoin(dialog), static_cast<int>(SystemJoin::Line));
        EXPECT_EQ(BarLineList(dialog)->currentText(), "Each stave on its own");
    });
}

// Twelve staves fit the page; twelve choir systems do not. The choir preset on the default page
// stands 3 x 20 mm + 8 mm = 68 mm tall with 12 mm inside, so 15 mm between systems: 83 mm from
// top to top, and 68 + 2 x 83 = 234 mm of the 246.2 mm between the margins hold three systems
// (a fourth would need 317 mm). OK offers them: Cancel keeps the dialog and the design, No takes
// the twelve, Yes the three.
TEST_F(StaffStyleTest, StyleThatOverrunsThePageIsOfferedTheSystemsThatFit) {
    const std::string offer =
        "The systems of this style take more room: 3 of them fit on the page. Fill the page with "
        "3 systems?";
    const auto chooseChoir = [](QDialog& dialog) {
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(PresetList(dialog), Qt::Key_Down);
        }
        Settle();
        ASSERT_EQ(Preset(dialog), "Choir (four staves)");
    };
    const struct {
        int answer;
        bool closes;
        std::int16_t staves;
    } rows[] = {{IDCANCEL, false, 12}, {IDNO, true, 12}, {IDYES, true, 3}};
    for (const auto& row : rows) {
        StartProgram(PaperSetup(kA4), "NumberStaves=12\n");
        ASSERT_TRUE(Client().DesignFitsPage(Client().GetPageSize(), Client().GetDesign()));
        const ManuscriptDesign before = Client().GetDesign();
        Messages.calls.clear();
        Messages.answer = row.answer;
        const bool closed = Style([&](QDialog& dialog) {
            chooseChoir(dialog);
            Click(dialog, IDOK);
            ASSERT_EQ(Messages.calls.size(), 1u) << row.answer;
            EXPECT_EQ(Messages.calls[0].text, offer);
            EXPECT_EQ(Messages.calls[0].caption, "Korvel");
            EXPECT_EQ(Messages.calls[0].style, MB_YESNOCANCEL | MB_ICONQUESTION);
            EXPECT_EQ(Messages.calls[0].owner, reinterpret_cast<HWND>(&dialog));
            EXPECT_EQ(dialog.isVisible(), !row.closes) << row.answer;
        });
        EXPECT_EQ(closed, row.closes) << row.answer;
        if (row.closes) {
            const ManuscriptDesign& taken = Client().GetDesign();
            EXPECT_EQ(FormatSystem(taken.Style), "5+5+5+5") << row.answer;
            EXPECT_EQ(taken.BetweenStaves, 68000 + 15000) << row.answer;
            EXPECT_EQ(taken.NumberStaves, row.staves) << row.answer;
            EXPECT_EQ(Client().DesignFitsPage(Client().GetPageSize(), taken), row.answer == IDYES);
        } else {
            EXPECT_EQ(Client().GetDesign(), before);
        }
        TearDown();
    }
}

// When not even one system fits (four staves 80 mm apart stand 248 mm tall, more than the
// 246.2 mm between the margins), there is nothing to offer: OK asks the design dialog's question.
TEST_F(StaffStyleTest, SystemTallerThanThePageIsAskedAboutAsBefore) {
    StartProgram(PaperSetup(kA4));
    Messages.answer = IDCANCEL;
    const bool closed = Style([&](QDialog& dialog) {
        Retype(dialog, IDC_STYLE_SYSTEM, "5+5+5+5");
        Retype(dialog, IDC_STYLE_SYSTEM_SPACE, "80");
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

// Staves of one system that touch or overlap are refused at OK with the space they need, and
// the focus goes to the space: from top to top a space must pass the 8 mm stave it crosses (the
// six-line tablature stave under it is never crossed), from bottom to top it must pass 0.
TEST_F(StaffStyleTest, StavesThatRunIntoOneAnotherAreRefused) {
    const struct {
        const char* design;
        const char* system;
        const char* space;
        const char* mended;
        const char* least;
    } rows[] = {
        {"", "5+5", "8", "8.001", "8 mm"},
        {"", "5+6t", "5,5", "9", "8 mm"},
        {"AddStaffWidth=1\n", "5+5", "0", "1", "0 mm"},
        {"AddStaffWidth=1\n", "5+5+5", "0 mm", "0.5", "0 mm"},
    };
    for (const auto& row : rows) {
        StartProgram(PaperSetup(kA4), row.design);
        Messages.calls.clear();
        const bool closed = Style([&](QDialog& dialog) {
            Retype(dialog, IDC_STYLE_SYSTEM, row.system);
            Retype(dialog, IDC_STYLE_SYSTEM_SPACE, row.space);
            QTest::keyClick(EditControl(dialog, IDC_STYLE_SYSTEM), Qt::Key_Return);
            Settle();
            ASSERT_EQ(Messages.calls.size(), 1u) << row.space;
            EXPECT_EQ(Messages.calls[0].text,
                      std::string("The staves of a system run into one another. Make the space "
                                  "between them larger than ") +
                          row.least + ".");
            EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), EditControl(dialog, IDC_STYLE_SYSTEM_SPACE));
            EXPECT_EQ(Shown(), StaffStyle{});

            Retype(dialog, IDC_STYLE_SYSTEM_SPACE, row.mended);
            Click(dialog, IDOK);
        });
        EXPECT_TRUE(closed) << row.mended;
        EXPECT_EQ(FormatSystem(Shown()), row.system);
        EXPECT_EQ(Messages.calls.size(), 1u) << "the mended space is taken without a question";
        TearDown();
    }
}

// Choosing a style and then, in the next run of the dialog, the one before gives the design back
// exactly as it was: single staves 21 mm apart become grand staves 43 mm apart (8 + 12 + 8 mm
// tall, 1.25 x 12 mm = 15 mm between), and single staves again 21 mm apart, not 43. Another
// style than the one before keeps the space, where it has room enough.
TEST_F(StaffStyleTest, TheStyleBeforeTheLastChangeGivesTheDesignBack) {
    StartProgram(PaperSetup(kA4), "BetweenStaves=21000\n");
    const ManuscriptDesign classic = Client().GetDesign();
    ASSERT_EQ(classic.BetweenStaves, 21000);
    const auto choose = [this](Qt::Key key, int presses) {
        return Style([&](QDialog& dialog) {
            for (int press = 0; press < presses; ++press) {
                QTest::keyClick(PresetList(dialog), key);
            }
            QTest::keyClick(PresetList(dialog), Qt::Key_Return);
        });
    };
    ASSERT_TRUE(choose(Qt::Key_Down, 1));
    EXPECT_EQ(FormatSystem(Shown()), "5+5");
    EXPECT_EQ(Client().GetDesign().BetweenStaves, 43000);

    ASSERT_TRUE(choose(Qt::Key_Up, 1));
    EXPECT_EQ(Client().GetDesign(), classic);

    // Piano again, then guitar tablature (one 15 mm stave: a line space of room is enough, and
    // 43 mm leaves 28 mm), which was not the style before: the 43 mm stay.
    ASSERT_TRUE(choose(Qt::Key_Down, 1));
    ASSERT_TRUE(choose(Qt::Key_Down, 3));
    EXPECT_EQ(FormatSystem(Shown()), "6t");
    EXPECT_EQ(Client().GetDesign().BetweenStaves, 43000);
    EXPECT_TRUE(Messages.calls.empty());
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame, kEventWait));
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
