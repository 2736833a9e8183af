// The keyboard in a dialog built from a template: Tab through the stops, a radio group one stop at
// its checked button, the arrow keys through the group, the mnemonics of labels and buttons; and
// every dialog of the program reached so, each mnemonic its own.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QTest>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/resource.h"
#include "platform/core/types.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "resources/resources.h"
#include "support/dialog_input.h"
#include "support/modal.h"

namespace {

using K = ControlKind;
constexpr std::uint32_t kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr int kBox = 101;
constexpr int kAlpha = 102;
constexpr int kBeta = 103;
constexpr int kGamma = 104;

// A box, a labelled group of three radio buttons without tab stops of their own, OK and Cancel.
constexpr ControlTemplate kControls[] = {
    {K::RightText, -1, "&Size", 4, 4, 30, 8},
    {K::Edit, kBox, "", 40, 4, 40, 12, WS_BORDER | WS_TABSTOP | WS_GROUP},
    {K::LeftText, -1, "&Kind", 4, 20, 30, 8},
    {K::AutoRadioButton, kAlpha, "&Alpha", 40, 20, 50, 12, WS_GROUP},
    {K::AutoRadioButton, kBeta, "&Beta", 40, 34, 50, 12},
    {K::AutoRadioButton, kGamma, "&Gamma", 40, 48, 50, 12},
    {K::DefPushButton, IDOK, "OK", 10, 66, 40, 14, WS_TABSTOP | WS_GROUP},
    {K::PushButton, IDCANCEL, "Cancel", 60, 66, 40, 14, WS_TABSTOP},
};
const DialogTemplate kTemplate{900, "Keys", "MS Sans Serif", 8, 0, 0, 110, 86, kModal, kControls};
const ResourceSet kNoResources{};

int FocusedId() {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? 0 : focused->property("controlId").toInt();
}

int CheckedId(QWidget& dialog) {
    int checked = 0;
    for (int id : {kAlpha, kBeta, kGamma}) {
        if (ButtonControl(dialog, id)->isChecked()) {
            checked = checked == 0 ? id : -1;
        }
    }
    return checked;
}

// The key of the mnemonic in `text`, or 0 when it has none.
int MnemonicKey(const QString& text) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

bool TakesFocus(ControlKind kind) {
    return kind == K::Edit || kind == K::PushButton || kind == K::DefPushButton ||
           kind == K::AutoRadioButton || kind == K::ComboBox;
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    Settle();
}

class DialogKeyboardTest : public ::testing::Test {
  protected:
    ~DialogKeyboardTest() override { ClearModalActions(); }

    TApplication App{"Korvel", kNoResources};
};

struct KeyCase {
    const char* name;
    int checked;   // checked before the key; 0: none
    int disabled;  // a radio button greyed; 0: none
    int from;      // the control with the focus before the key
    int key;
    Qt::KeyboardModifiers modifiers;
    int focused;     // after the key
    int checkedNow;  // after the key
};

TEST_F(DialogKeyboardTest, RadioGroupIsOneTabStopWalkedByTheArrowKeys) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const KeyCase rows[] = {
        {"Tab enters at the checked button", kBeta, 0, kBox, Qt::Key_Tab, none, kBeta, kBeta},
        {"Tab enters at the first with none checked", 0, 0, kBox, Qt::Key_Tab, none, kAlpha, 0},
        {"Tab leaves the group", kAlpha, 0, kAlpha, Qt::Key_Tab, none, IDOK, kAlpha},
        {"Tab from an unchecked button leaves", kAlpha, 0, kBeta, Qt::Key_Tab, none, IDOK, kAlpha},
        {"Shift+Tab comes back at the checked", kGamma, 0, IDOK, Qt::Key_Backtab, none, kGamma,
         kGamma},
        {"Shift+Tab goes back from the group", kGamma, 0, kGamma, Qt::Key_Backtab, none, kBox,
         kGamma},
        {"Tab enters past a greyed checked button", kBeta, kBeta, kBox, Qt::Key_Tab, none, kAlpha,
         kBeta},
        {"Down checks the next", kAlpha, 0, kAlpha, Qt::Key_Down, none, kBeta, kBeta},
        {"Right checks the next", kBeta, 0, kBeta, Qt::Key_Right, none, kGamma, kGamma},
        {"Down from the last goes round", kGamma, 0, kGamma, Qt::Key_Down, none, kAlpha, kAlpha},
        {"Up checks the one before", kGamma, 0, kGamma, Qt::Key_Up, none, kBeta, kBeta},
        {"Left from the first goes round", kAlpha, 0, kAlpha, Qt::Key_Left, none, kGamma, kGamma},
        {"Down passes a greyed button", kAlpha, kBeta, kAlpha, Qt::Key_Down, none, kGamma, kGamma},
        {"Up passes a greyed button", kGamma, kBeta, kGamma, Qt::Key_Up, none, kAlpha, kAlpha},
        {"a button's mnemonic checks it", kAlpha, 0, kBox, Qt::Key_G, Qt::AltModifier, kGamma,
         kGamma},
        // Beta is checked after the dialog is set up: the label follows the choice.
        {"the group's label goes to the checked", kBeta, 0, kBox, Qt::Key_K, Qt::AltModifier, kBeta,
         kBeta},
        {"a box's label goes to the box", kAlpha, 0, IDOK, Qt::Key_S, Qt::AltModifier, kBox,
         kAlpha},
    };
    for (const KeyCase& row : rows) {
        SCOPED_TRACE(row.name);
        TDialog dialog(nullptr, kTemplate);
        ExecuteWith(dialog, [&row](QDialog& window) {
            if (row.checked != 0) {
                ButtonControl(window, row.checked)->setChecked(true);
            }
            if (row.disabled != 0) {
                ButtonControl(window, row.disabled)->setEnabled(false);
            }
            QWidget* from = window.findChild<QWidget*>(QStringLiteral("control%1").arg(row.from));
            ASSERT_NE(from, nullptr);
            from->setFocus(Qt::OtherFocusReason);
            Settle();
            ASSERT_EQ(FocusedId(), row.from);
            Press(row.key, row.modifiers);
            // A mnemonic's click is animated: it has checked once the button is up again.
            ASSERT_TRUE(WaitFor([&] { return CheckedId(window) == row.checkedNow; }));
            EXPECT_EQ(FocusedId(), row.focused);
            EXPECT_TRUE(window.isVisible());
        });
    }
}

// Every dialog of the program: starting from the control that has the focus as it opens, Tab
// reaches each tab stop and the arrow keys the rest of each radio group, so no control is out of
// the keyboard's reach; and each mnemonic belongs to one control only and goes to it.
TEST_F(DialogKeyboardTest, EveryControlOfEveryDialogIsReachedByKeys) {
    const ResourceSet& resources = KorvelResources();
    ASSERT_FALSE(resources.dialogs.empty());
    for (const DialogTemplate& layout : resources.dialogs) {
        SCOPED_TRACE(std::string(layout.caption));
        std::set<int> wanted;
        for (const ControlTemplate& control : layout.controls) {
            if (TakesFocus(control.kind) && control.visible && (control.style & WS_DISABLED) == 0) {
                wanted.insert(control.id);
            }
        }
        TDialog dialog(nullptr, layout);
        ExecuteWith(dialog, [&](QDialog& window) {
            // A dialog to the window manager: no button to minimise or maximise it.
            EXPECT_EQ(window.windowType(), Qt::Dialog);
            EXPECT_FALSE(window.windowFlags() &
                         (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            std::set<int> reached;
            const int first = FocusedId();
            ASSERT_NE(first, 0) << "nothing has the focus as the dialog opens";
            for (std::size_t stop = 0; stop <= wanted.size(); ++stop) {
                reached.insert(FocusedId());
                // Round the group once, back to the button where Tab entered it.
                if (QApplication::focusWidget()->inherits("QRadioButton")) {
                    const int entered = FocusedId();
                    for (std::size_t step = 0; step < wanted.size(); ++step) {
                        Press(Qt::Key_Down);
                        reached.insert(FocusedId());
                        if (FocusedId() == entered) {
                            break;
                        }
                    }
                }
                Press(Qt::Key_Tab);
                if (FocusedId() == first) {
                    break;
                }
            }
            EXPECT_EQ(reached, wanted);
            EXPECT_EQ(FocusedId(), first) << "Tab does not come round to where it started";

            // Mnemonics: one control each; a label's and a radio button's move the focus (and
            // check the button); a push button's would end the dialog, so it is only counted.
            std::map<int, int> owners;
            std::vector<std::pair<int, int>> keys;
            const QList<QWidget*> controls = window.findChildren<QWidget*>();
            for (QWidget* control : controls) {
                QString text;
                int target = control->property("controlId").toInt();
                if (auto* label = qobject_cast<QLabel*>(control)) {
                    text = label->text();
                    if (MnemonicKey(text) != 0) {
                        ASSERT_NE(label->buddy(), nullptr) << text.toStdString();
                        target = label->buddy()->property("controlId").toInt();
                    }
                } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                    text = button->text();
                }
                if (const int key = MnemonicKey(text); key != 0) {
                    EXPECT_EQ(owners.count(key), 0u) << "a second " << text.toStdString();
                    owners[key] = target;
                    if (!control->inherits("QPushButton")) {
                        keys.emplace_back(key, target);
                    }
                }
            }
            for (const auto& [key, target] : keys) {
                Press(key, Qt::AltModifier);
                EXPECT_TRUE(WaitFor([target = target] { return FocusedId() == target; }))
                    << "Alt+" << QKeySequence(key).toString().toStdString() << " went to "
                    << FocusedId() << ", not " << target;
                // A button's click is animated: the next key waits until it is up again.
                auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                EXPECT_TRUE(WaitFor([button] { return button == nullptr || !button->isDown(); }));
                ASSERT_TRUE(window.isVisible());
            }
        });
    }
}

}  // namespace
