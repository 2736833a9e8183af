// The Staff Style dialog's clefs: chosen per stave by the keyboard, taken into the design on OK,
// and refused with their reason where a stave cannot carry them or the music font is missing.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

#include "layout/staff_style.h"
#include "platform/draw/music_font.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/scoped_environment.h"

namespace {

constexpr std::int16_t kA4 = 9;
constexpr int kClefIds[] = {IDC_STYLE_CLEF_1, IDC_STYLE_CLEF_2, IDC_STYLE_CLEF_3, IDC_STYLE_CLEF_4};

QComboBox* List(QWidget& dialog, int id) {
    return dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(id));
}

// Chooses entry `index` of the list by the keyboard, from its first entry.
void Choose(QWidget& dialog, int id, int index) {
    QComboBox* list = List(dialog, id);
    ASSERT_NE(list, nullptr) << id;
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < index; ++step) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    Settle();
    ASSERT_EQ(list->currentIndex(), index);
}

class ClefChoiceTest : public MainWindowTest {
  protected:
    bool Style(const std::function<void(QDialog&)>& steps) {
        return InDialog("staff style", CM_STAFFSTYLE, steps);
    }
    const StaffStyle& Shown() const { return Client().GetDesign().Style; }
};

// The piano preset shows its clefs; each list offers every clef; the clefs chosen, and clefs on
// the first system only, are the design's after OK.
TEST_F(ClefChoiceTest, ChosenClefsAreTakenIntoTheDesign) {
    StartProgram(PaperSetup(kA4));
    const bool closed = Style([](QDialog& dialog) {
        QStringList offered;
        for (int row = 0; row < List(dialog, IDC_STYLE_CLEF_1)->count(); ++row) {
            offered << List(dialog, IDC_STYLE_CLEF_1)->itemText(row);
        }
        EXPECT_EQ(offered, (QStringList{"No clef", "Treble", "Bass", "Alto", "Tenor",
                                        "Treble, 8 below", "Bass, 8 below", "Percussion"}));
        EXPECT_EQ(List(dialog, IDC_STYLE_CLEF_1)->currentText(), "No clef");
        EXPECT_EQ(List(dialog, IDC_STYLE_CLEFS_ON)->currentText(), "Every system");
        Retype(dialog, IDC_STYLE_SYSTEM, "5+5+5");
        Choose(dialog, IDC_STYLE_CLEF_1, 3);  // alto
        Choose(dialog, IDC_STYLE_CLEF_2, 4);  // tenor
        Choose(dialog, IDC_STYLE_CLEF_3, 6);  // bass, 8 below
        Choose(dialog, IDC_STYLE_CLEF_4, 1);  // treble, on no stave of the system
        Choose(dialog, IDC_STYLE_CLEFS_ON, 1);
        QTest::keyClick(EditControl(dialog, IDC_STYLE_SYSTEM), Qt::Key_Return);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(FormatClefs(Shown()), "alto+tenor+bass8");
    EXPECT_EQ(Shown().Staves[3].StartClef, Clef::None) << "a fourth stave the system lacks";
    EXPECT_TRUE(Shown().ClefsFirstOnly);
}

// A clef on a stave that cannot carry it, or clefs without the music font, are refused at OK
// with the reason, the dialog kept and the design as it was.
TEST_F(ClefChoiceTest, ClefsThatCannotBeDrawnAreRefused) {
    const struct {
        const char* name;
        const char* system;
        int stave;  // 0-based
        int clef;   // the list's entry
        bool fontMissing;
        std::string message;
    } rows[] = {
        {"treble on tablature", "5+6t", 1, 1, false,
         "Stave 2 is a tablature stave: it carries \"TAB\" and takes no clef. Choose no clef for "
         "it."},
        {"bass on four lines", "4", 0, 2, false,
         "Stave 1 has 4 lines: a stave of fewer than five lines takes only the percussion clef."},
        {"treble without the font", "5", 0, 1, true,
         std::string("The music font ") + kMusicFontName +
             " is not installed, so the clefs cannot be drawn. Install it, or choose no clefs."},
    };
    StartProgram(PaperSetup(kA4));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Messages.calls.clear();
        const ScopedEnvironment font(std::vector<EnvironmentSetting>{
            {"KORVEL_MUSIC_FONT", row.fontMissing
                                      ? std::optional<std::string>("/nonexistent/emmentaler-20.otf")
                                      : std::nullopt}});
        const bool closed = Style([&](QDialog& dialog) {
            Retype(dialog, IDC_STYLE_SYSTEM, row.system);
            Choose(dialog, kClefIds[row.stave], row.clef);
            QTest::keyClick(EditControl(dialog, IDC_STYLE_SYSTEM), Qt::Key_Return);
            Settle();
            ASSERT_EQ(Messages.calls.size(), 1u);
            EXPECT_EQ(Messages.calls[0].text, row.message);
            EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), List(dialog, kClefIds[row.stave]));
        });
        EXPECT_FALSE(closed);
        EXPECT_EQ(Shown(), StaffStyle{});
    }
}

// A stave typed into tablature loses the clef shown for it, so a preset's clef never blocks OK.
TEST_F(ClefChoiceTest, TablatureTypedOverAClefDropsIt) {
    StartProgram(PaperSetup(kA4));
    const bool closed = Style([](QDialog& dialog) {
        Retype(dialog, IDC_STYLE_SYSTEM, "5+5");
        Choose(dialog, IDC_STYLE_CLEF_2, 2);
        Retype(dialog, IDC_STYLE_SYSTEM, "5+4t");
        EXPECT_EQ(List(dialog, IDC_STYLE_CLEF_2)->currentText(), "No clef");
        QTest::keyClick(EditControl(dialog, IDC_STYLE_SYSTEM), Qt::Key_Return);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_FALSE(HasClefs(Shown()));
}

}  // namespace
