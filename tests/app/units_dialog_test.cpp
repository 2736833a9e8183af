// Settings > Units: the Default Units dialog, the code it stores, the key written after OK and
// Cancel alike, and the dialogs opened afterwards.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/test_locales.h"

namespace {

constexpr int kInches = 101;
constexpr int kCentimetres = 102;
constexpr int kMillimetres = 103;

QAbstractButton* Control(QWidget& dialog, int id) {
    return ButtonControl(dialog, id);
}

class UnitsDialogTest : public MainWindowTest {
  protected:
    // The program with "Units" stored as `stored` beside it.
    void StartWithUnits(const std::string& stored) {
        Folder.Write("program/korvel.ini", "[Defaults]\nUnits=" + stored + "\n");
        StartProgram();
    }

    // Settings > Units with `steps` inside the dialog; a dialog left open is cancelled.
    void Units(const std::function<void(QDialog&)>& steps) {
        WhenModalShown([&steps](QWidget* shown) {
            auto* dialog = qobject_cast<QDialog*>(shown);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(WaitUntilReady(*dialog));
            steps(*dialog);
            Settle();
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        ChooseMenuItem(CM_UNITS);
    }

    std::string StoredUnits() const {
        const std::string file = TempFolder::Read(ProgramFolder() + "korvel.ini");
        const std::size_t at = file.find("Units=");
        return at == std::string::npos ? "" : file.substr(at + 6, file.find('\n', at) - at - 6);
    }
};

TEST_F(UnitsDialogTest, ChecksTheUnitInForceAndTabsFromItToOkAndCancel) {
    const struct {
        const char* stored;
        int checked;
    } rows[] = {{"0", kMillimetres}, {"1", kCentimetres}, {"2", kInches}, {"7", kMillimetres}};
    for (const auto& row : rows) {
        App.reset();
        StartWithUnits(row.stored);
        Units([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Default Units");
            for (int id : {kInches, kCentimetres, kMillimetres}) {
                EXPECT_EQ(Control(dialog, id)->isChecked(), id == row.checked) << row.stored;
            }
            // The units are one tab stop, at the unit checked, which has the focus first.
            std::vector<int> stops;
            for (int i = 0; i < 4; ++i) {
                QWidget* focused = QApplication::focusWidget();
                stops.push_back(focused->property("controlId").toInt());
                QTest::keyClick(focused, Qt::Key_Tab);
                Settle();
            }
            EXPECT_EQ(stops, std::vector<int>({row.checked, IDOK, IDCANCEL, row.checked}));
        });
    }
}

// A new user, with no settings file anywhere, starts in the unit of the locale's measurement;
// the first save keeps it for the next run.
TEST_F(UnitsDialogTest, ANewUserStartsInTheLocalesUnit) {
    const struct {
        const char* locale;
        int checked;
        UnitCode unit;
    } rows[] = {{kInchLocale, kInches, 2}, {kMetricLocale, kMillimetres, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        App.reset();
        QFile::remove(QString::fromStdString(Folder.ConfigFolder() + "korvel.ini"));
        const ScopedEnvironment environment(InLocale(row.locale));
        StartProgram();
        EXPECT_EQ(Client().GetDefaultUnit(), row.unit);
        Units([&](QDialog& dialog) {
            for (int id : {kInches, kCentimetres, kMillimetres}) {
                EXPECT_EQ(Control(dialog, id)->isChecked(), id == row.checked) << id;
            }
        });
        App.reset();
        QFile::remove(QString::fromStdString(Folder.ConfigFolder() + "korvel.ini"));
        StartProgram();
        ChooseMenuItem(CM_SAVESETTINGS);
        App.reset();
        const ScopedEnvironment metric(InLocale(kMetricLocale));
        StartProgram();
        EXPECT_EQ(Client().GetDefaultUnit(), row.unit);
    }
}

TEST_F(UnitsDialogTest, OkStoresTheChoiceAndCancelKeepsTheCode) {
    const std::function<void(QDialog&)> ok = [](QDialog& dialog) {
        QTest::mouseClick(Control(dialog, IDOK), Qt::LeftButton);
    };
    const std::function<void(QDialog&)> cancel = [](QDialog& dialog) {
        QTest::mouseClick(Control(dialog, IDCANCEL), Qt::LeftButton);
    };
    const std::function<void(QDialog&)> escape = [](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    const std::function<void(QDialog&)> close = [](QDialog& dialog) { dialog.close(); };
    const struct {
        const char* name;
        const char* stored;
        int choose;  // 0: leave the buttons as they are
        const std::function<void(QDialog&)>& end;
        UnitCode after;
    } rows[] = {
        {"inches by OK", "0", kInches, ok, 2},
        {"centimetres by OK", "2", kCentimetres, ok, 1},
        {"millimetres by OK", "1", kMillimetres, ok, 0},
        {"an unknown code by OK becomes millimetres", "7", 0, ok, 0},
        {"Cancel keeps the code", "1", kInches, cancel, 1},
        {"Cancel keeps an unknown code", "7", kInches, cancel, 7},
        {"Escape keeps the code", "2", kMillimetres, escape, 2},
        {"Close keeps the code", "0", kCentimetres, close, 0},
    };
    for (const auto& row : rows) {
        App.reset();
        StartWithUnits(row.stored);
        ASSERT_TRUE(RunRequestedPaints());
        PaintCounter paints;
        Client().Widget()->installEventFilter(&paints);
        Units([&](QDialog& dialog) {
            if (row.choose != 0) {
                QTest::mouseClick(Control(dialog, row.choose), Qt::LeftButton);
                EXPECT_TRUE(Control(dialog, row.choose)->isChecked());
            }
            row.end(dialog);
        });
        EXPECT_EQ(Client().GetDefaultUnit(), row.after) << row.name;
        // The key is written after OK and Cancel alike; the preview stays as it is.
        EXPECT_EQ(StoredUnits(), std::to_string(row.after)) << row.name;
        ASSERT_TRUE(RunRequestedPaints());
        EXPECT_EQ(paints.Paints, 0) << row.name;
        Client().Widget()->removeEventFilter(&paints);
    }
    EXPECT_TRUE(Messages.calls.empty());
}

// The keyboard alone: the dialog opens on the unit in force, the arrow keys move through the
// units in their order, round at the ends, and check the one they reach; a unit's mnemonic
// checks it; Enter is OK.
TEST_F(UnitsDialogTest, UnitIsChosenByKeysAlone) {
    const struct {
        const char* name;
        const char* stored;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        int focused;  // after the keys
        UnitCode after;
    } rows[] = {
        {"Down from inches", "2", {{Qt::Key_Down, {}}}, kCentimetres, 1},
        {"Down twice from inches", "2", {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}}, kMillimetres, 0},
        {"Down from millimetres goes round", "0", {{Qt::Key_Down, {}}}, kInches, 2},
        {"Up from inches goes round", "2", {{Qt::Key_Up, {}}}, kMillimetres, 0},
        {"Up from centimetres", "1", {{Qt::Key_Up, {}}}, kInches, 2},
        {"Right and Left", "1", {{Qt::Key_Right, {}}, {Qt::Key_Left, {}}}, kCentimetres, 1},
        {"Alt+I", "0", {{Qt::Key_I, Qt::AltModifier}}, kInches, 2},
        {"Alt+C", "0", {{Qt::Key_C, Qt::AltModifier}}, kCentimetres, 1},
        {"Alt+M from OK", "2", {{Qt::Key_Tab, {}}, {Qt::Key_M, Qt::AltModifier}}, kMillimetres, 0},
        {"Tab to OK keeps the unit", "1", {{Qt::Key_Tab, {}}}, IDOK, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        App.reset();
        StartWithUnits(row.stored);
        Units([&](QDialog& dialog) {
            const int stored = std::stoi(row.stored);
            const int checked = stored == 2 ? kInches : stored == 1 ? kCentimetres : kMillimetres;
            ASSERT_EQ(QApplication::focusWidget(), Control(dialog, checked));
            for (const auto& [key, modifiers] : row.keys) {
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
                Settle();
            }
            // A mnemonic's click is animated: the unit is checked once the button is up again.
            ASSERT_TRUE(WaitFor([&] {
                return !Control(dialog, row.focused)->isDown() &&
                       (row.focused == IDOK || Control(dialog, row.focused)->isChecked());
            }));
            EXPECT_EQ(QApplication::focusWidget(), Control(dialog, row.focused));
            int shown = 0;
            for (int id : {kInches, kCentimetres, kMillimetres}) {
                shown += Control(dialog, id)->isChecked() ? 1 : 0;
            }
            EXPECT_EQ(shown, 1) << "one unit checked";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Settle();
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(Client().GetDefaultUnit(), row.after);
        EXPECT_EQ(StoredUnits(), std::to_string(row.after));
    }
}

TEST_F(UnitsDialogTest, LaterDesignDialogShowsTheChosenUnit) {
    StartWithUnits("0");
    Units([](QDialog& dialog) {
        QTest::mouseClick(Control(dialog, kInches), Qt::LeftButton);
        QTest::mouseClick(Control(dialog, IDOK), Qt::LeftButton);
    });
    std::string shown;
    WhenModalShown([&shown](QWidget* dialog) {
        shown = dialog->findChild<QLineEdit*>("control101")->text().toStdString();
        static_cast<QDialog*>(dialog)->reject();
    });
    ChooseMenuItem(CM_DESIGN);
    EXPECT_EQ(shown, "0.0787 in");
}

// A unit that cannot be written is reported like a design that cannot be saved, and stays in
// force for the run.
TEST_F(UnitsDialogTest, FailedWriteIsReportedAndTheUnitKept) {
    Folder.Write("config/korvel", "a file where the configuration folder should be");
    StartProgram();
    Units([](QDialog& dialog) {
        QTest::mouseClick(Control(dialog, kCentimetres), Qt::LeftButton);
        QTest::mouseClick(Control(dialog, IDOK), Qt::LeftButton);
    });
    ASSERT_EQ(Messages.calls.size(), 1u);
    const MessageBoxCall& call = Messages.calls[0];
    EXPECT_EQ(call.caption, "Korvel");
    EXPECT_EQ(call.style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(call.owner, Client().GetHandle());
    EXPECT_NE(call.text.find(Folder.Path() + "config/korvel/korvel.ini"), std::string::npos)
        << call.text;
    EXPECT_EQ(Client().GetDefaultUnit(), 1);
}

}  // namespace
