// The validators on their own, and the edit box calling them on a real dialog driven by keys,
// clicks and focus changes.
#include "units/validator.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resource.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/frame_window.h"
#include "support/dialog_input.h"
#include "support/modal.h"
#include "support/recorders.h"

namespace {

// Checks a distance validator and a range validator at two stages: during typing, when unfinished
// text has to pass, and once the text is finished, when it must read as a value within limits. The
// plain tests call the validators directly, while the fixture adds an application that supplies
// the message strings and a recorder that collects message boxes. A dialog test hands its dialog
// and a function of steps to Run, and the steps work the Qt widgets while the dialog is open. The
// outcome is then read from the text, the focus, the dialog's result and the recorded calls.
const std::string kDistanceMessage =
    "Please enter the distance in the format \" 12.345 xx\" where xx is \"in\", \"cm\" or \"mm\".";
// The range string below with its two %ld filled by 1 and 500, the bounds given to the range
// validators whose message is compared with it.
const std::string kStavesMessage = "Value is not in the range 1 to 500.";

const StringEntry kStrings[] = {
    {1002, kDistanceMessage},
    {32522, "Value is not in the range %ld to %ld."},
};
const ResourceSet kResources{{}, {}, kStrings, {}};

constexpr int kFirst = 101;     // a distance box, lower-case style
constexpr int kSecond = 102;    // a distance box without the lower-case style
constexpr int kStaves = 105;    // the number of staves, 1 to 500
constexpr int kDisabled = 106;  // a distance box that starts disabled

// Leaves ES_LOWERCASE out, so that each control adds it for itself and the second box can show
// what happens to a capital without it.
constexpr std::uint32_t kBox = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

using K = ControlKind;
// The order here is also the way Tab goes: from the first distance box it leads to the second. OK
// is the default button, so Enter in an edit box presses it.
constexpr ControlTemplate kControls[] = {
    {K::Edit, kFirst, "", 10, 10, 60, 12, kBox | ES_LOWERCASE},
    {K::Edit, kSecond, "", 10, 26, 60, 12, kBox},
    {K::Edit, kStaves, "", 10, 42, 60, 12, kBox | ES_LOWERCASE},
    {K::Edit, kDisabled, "", 10, 58, 60, 12, kBox | ES_LOWERCASE | WS_DISABLED},
    {K::DefPushButton, IDOK, "OK", 90, 10, 40, 14, WS_TABSTOP},
    {K::PushButton, IDCANCEL, "Cancel", 90, 28, 40, 14, WS_TABSTOP},
    {K::PushButton, IDHELP, "&Help", 90, 46, 40, 14, WS_TABSTOP},
};

constexpr std::uint32_t kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
const DialogTemplate kTemplate{900, "Lengths", "MS Sans Serif", 8,        0, 0,
                               140, 80,        kModal,          kControls};

// Remembers every text the edit box asks it about while typing.
class RecordingValidator : public KorvelValidator {
  public:
    explicit RecordingValidator(std::vector<std::string>& seen) : Seen(seen) {}
    // The text arrives with the new character already in place. It is recorded before the base
    // class is called, because the reference is not const and the base could change the text.
    bool IsValidInput(std::string& text, bool suppressFill) override {
        Seen.push_back(text);
        return KorvelValidator::IsValidInput(text, suppressFill);
    }

  private:
    // Only a reference, so the list must outlive the validator. The test that uses it declares the
    // list before the dialog that owns the validator, and locals are destroyed in reverse order.
    std::vector<std::string>& Seen;
};

// Three distance boxes and the number of staves, each with its own validator, created in the
// order of their controls; every box starts valid.
class LengthsDialog : public TDialog {
  public:
    // The boxes are built by their member initialisers, which run after the base constructor and
    // before this body, so each pointer is set by the time it is given its validator.
    explicit LengthsDialog(TWindow* parent = nullptr) : TDialog(parent, kTemplate) {
        First->SetValidator(std::make_unique<KorvelValidator>());
        Second->SetValidator(std::make_unique<KorvelValidator>());
        Staves->SetValidator(std::make_unique<TRangeValidator>(1, 500));
        Disabled->SetValidator(std::make_unique<KorvelValidator>());
    }

    // The order of these members is the order in which the boxes are created, and OK reports the
    // first invalid one in that order. Moving a member therefore changes which box gets the
    // message. The limit of 10 lets nine characters be typed.
    std::unique_ptr<TEdit> First = std::make_unique<TEdit>(this, kFirst, 10);
    std::unique_ptr<TEdit> Second = std::make_unique<TEdit>(this, kSecond, 10);
    std::unique_ptr<TEdit> Staves = std::make_unique<TEdit>(this, kStaves, 10);
    std::unique_ptr<TEdit> Disabled = std::make_unique<TEdit>(this, kDisabled, 10);

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        First->SetWindowText("25.4 mm");
        Second->SetWindowText("1 in");
        Staves->SetWindowText("2");
        // This text is no distance and is longer than a user could type. If OK asked the disabled
        // box too, no test here could end with IDOK.
        Disabled->SetWindowText("not a length");
    }
};

// Looks the widget up by object name, "control101" for the first box, and gives null when no line
// edit has that name.
QLineEdit* Box(QWidget* dialog, int id) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
}

QPushButton* Button(QWidget* dialog, int id) {
    return dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
}

// Lets the posted work of a focus change (taking the focus back, the message) run.
void Settle() {
    // Work run in one round may post more, so a single pass could stop halfway through a chain.
    // The rounds are bounded and do not wait when nothing is pending.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

// Empties the box and fills it by key presses, so the new text passes the same filter as a user's
// typing. A refused character would simply be missing afterwards, which is why callers pass text
// that can be typed even when it is invalid as a whole.
void Retype(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

class EditValidatorTest : public ::testing::Test {
  protected:
    // Drops actions still waiting for a modal window, so that a test which stopped early leaves
    // none to the next one.
    ~EditValidatorTest() override { ClearModalActions(); }

    // Returns the code the dialog ended with. Steps that leave the dialog open give IDCANCEL,
    // which the test with two invalid boxes relies on. An ASSERT that fails inside the steps
    // leaves only the steps, and the test body goes on after Run.
    int Run(TDialog& dialog, const std::function<void(QDialog&)>& steps) {
        return ExecuteWith(dialog, steps);
    }

    // Declared before the recorder, so it is built first and destroyed last. Its name is the
    // caption expected on every message.
    TApplication App{"Korvel", kResources};
    MessageBoxRecorder Messages;
};

TEST(KorvelValidatorTest, LetsOnlyTheCharactersOfADistanceBeTyped) {
    KorvelValidator validator;
    // Unfinished or meaningless texts belong here: "12.5 xx" and ". ." pass while typing, since
    // only the finished text is held to the format.
    const std::string accepted[] = {"",    "12.5 mm", "0123456789", "abcdefghijklmnopqrstuvwxyz",
                                    ". .", "12.5 xx", "12,5",       "0,2 mm",
                                    ", ,"};
    // A mark is kept only where it follows a number. "mm/" has it after a letter and "1 /" after a
    // space, so both are refused, as is the two-byte micro sign at the start of the last text.
    const std::string refused[] = {"-1", "+1", "12.5 MM", "1\tmm", "\x7F",
                                   "A",  "/",  "mm/",     "1 /",   "\xC2\xB5m"};
    // Each text is copied, because IsValidInput takes a string it is free to change and the arrays
    // are const.
    for (std::string text : accepted) {
        EXPECT_TRUE(validator.IsValidInput(text, false)) << text;
    }
    for (std::string text : refused) {
        EXPECT_FALSE(validator.IsValidInput(text, false)) << text;
    }
}

// Refused silently after a digit, a mark would join the digits on either side into a larger
// number; kept, the whole text is refused once it is finished.
TEST(KorvelValidatorTest, KeepsAnyMarkTypedAfterANumberForTheFinishedTextToRefuse) {
    KorvelValidator validator;
    // A point or comma between the digit and the mark does not matter: "0.-5" is kept like "12-5".
    // Some literals are split because a hex escape swallows every hex digit after it, so "\xB7"
    // followed directly by 5 would be read as one escape.
    const std::string kept[] = {
        "1/8 in",
        "12-5",
        "1'000",
        "0.-5",
        "0,/5",
        "1\xC2\xB7"
        "5",  // a middle dot
        "0\xD9\xAB"
        "5",  // the Arabic decimal separator
        "1\xE2\x80\xAF"
        "000",  // a narrow no-break space
        "12\xC2\xB5m",
    };
    for (std::string text : kept) {
        EXPECT_TRUE(validator.IsValidInput(text, false)) << text;
        EXPECT_FALSE(validator.IsValid(text)) << text;
    }
    // Controls, capitals and a second mark in a row are still refused.
    for (std::string text : {"1\t", "1\xC2\x85", "1M", "1//", "1\xC2\xB7\xC2\xB7", "1\x80"}) {
        // Marks are counted as characters, not bytes: one middle dot is two bytes and is kept
        // above, but two dots in a row are refused. "\xC2\x85" is a control character in UTF-8,
        // and a lone "\x80" is not valid UTF-8 at all.
        EXPECT_FALSE(validator.IsValidInput(text, false)) << text;
    }
}

TEST(KorvelValidatorTest, IsValidExactlyWhenTheTextReadsAsADistance) {
    KorvelValidator validator;
    const std::string valid[] = {"12.5 mm", "1 in ",  " 2.5   cm",      "2.5",   "12mm",
                                 "5.",      "0,2 mm", "2147483.647 mm", "1,5 cm"};
    // The upper limit is exact: in thousandths of a millimetre 2147483.647 mm is 2^31 - 1, and one
    // thousandth more is refused. 84547 in is about 2147494 mm, just above it. 4294968 mm is
    // 4294968000 thousandths, which would wrap round to 704 in 32 bits and pass for a tiny length.
    const std::string invalid[] = {"",         "   ",           "12.5 xx",   "1 inch",
                                   "1 IN",     "1,5,0 mm",      "999999999", "4294968 mm",
                                   "84547 in", "2147483.648 mm"};
    for (const std::string& text : valid) {
        EXPECT_TRUE(validator.IsValid(text)) << text;
    }
    for (const std::string& text : invalid) {
        EXPECT_FALSE(validator.IsValid(text)) << text;
    }
}

TEST(RangeValidatorTest, ReadsTheNumberOfStavesBetweenItsBounds) {
    TRangeValidator validator(1, 500);
    struct Row {
        std::string text;
        bool valid;
    };
    // Both bounds are tried together with the numbers just outside them. The last row does not fit
    // in 64 bits either, so a reading that overflows has to count as invalid and must not end up
    // as some number in range.
    const Row rows[] = {
        {"0", false},
        {"501", false},
        {"", false},
        {"1", true},
        {"500", true},
        {"+5", true},
        {"+", false},
        {"-5", false},
        {"5a", false},
        {" 5", false},
        {"5+3", true},  // reads the leading 5
        {"0500", true},
        {"4294967297", false},  // 2^32 + 1 must not wrap to 1
        {"99999999999999999999999", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(validator.IsValid(row.text), row.valid) << '"' << row.text << '"';
    }
    for (std::string typed : {"", "0123456789", "+12"}) {
        EXPECT_TRUE(validator.IsValidInput(typed, false)) << typed;
    }
    // The minus is refused because the lower bound is 1, and "1.." because of its second mark in a
    // row.
    for (std::string typed : {"-1", "a", "+-", "1..", "1\t"}) {
        EXPECT_FALSE(validator.IsValidInput(typed, false)) << typed;
    }
    // A mark after a digit stays, or "2,5" would become 25 staves; the finished text is refused.
    for (std::string typed : {"2,5", "1a", "1 5", "1.5", "1-2"}) {
        // A letter after a digit counts as a mark here, unlike in a distance, where letters are
        // ordinary characters because of the units.
        EXPECT_TRUE(validator.IsValidInput(typed, false)) << typed;
        EXPECT_FALSE(validator.IsValid(typed)) << typed;
    }
}

TEST(RangeValidatorTest, TakesTheMinusSignOnlyForANegativeLowerBound) {
    // With a lower bound of 1 the same sign is refused while typing. Here it passes, and the range
    // decides afterwards: -5 lies inside, -11 is one below the bound.
    TRangeValidator validator(-10, 10);
    std::string typed = "-5";
    EXPECT_TRUE(validator.IsValidInput(typed, false));
    EXPECT_TRUE(validator.IsValid("-5"));
    EXPECT_FALSE(validator.IsValid("-11"));
}

TEST_F(EditValidatorTest, ErrorsAreTaskModalWithoutAMainWindow) {
    KorvelValidator().Error();
    TRangeValidator(1, 500).Error();
    ASSERT_EQ(Messages.calls.size(), 2u);
    EXPECT_EQ(Messages.calls[0].text, kDistanceMessage);
    EXPECT_EQ(Messages.calls[1].text, kStavesMessage);
    for (const MessageBoxCall& call : Messages.calls) {
        EXPECT_EQ(call.owner, nullptr);
        EXPECT_EQ(call.caption, "Korvel");
        // Without an owner there is no window for the message to disable, so MB_TASKMODAL has to
        // block the program's windows. Where an owner is found, the flag must be absent, as the
        // next test expects.
        EXPECT_EQ(call.style, MB_TASKMODAL | MB_ICONEXCLAMATION);
    }
}

TEST_F(EditValidatorTest, ErrorsAreOwnedByTheMainWindowsLastActivePopup) {
    App.SetMainWindow(
        std::make_unique<TFrameWindow>(nullptr, "Main", std::make_unique<TWindow>(nullptr)));
    App.GetMainWindow()->Create();

    KorvelValidator().Error();  // no pop-up: the main window itself
    LengthsDialog dialog(App.GetMainWindow());
    // Taken while the dialog is open, because the owners are compared only after Run has closed
    // it.
    HWND dialogHandle = nullptr;
    Run(dialog, [&](QDialog&) {
        dialogHandle = dialog.GetHandle();
        KorvelValidator().Error();
        TRangeValidator(1, 500).Error();
        // A modal window that is none of the framework's cannot own the message.
        QDialog foreign;
        // Has to be set up before exec, which does not return until the window closes. The action
        // raises the message over the foreign window and then closes it, which lets exec return.
        WhenModalShown([](QWidget* shown) {
            KorvelValidator().Error();
            shown->close();
        });
        foreign.exec();
    });

    // The calls stand in the order they were made: one with the main window alone, two over the
    // dialog and one over the foreign window.
    ASSERT_EQ(Messages.calls.size(), 4u);
    EXPECT_EQ(Messages.calls[0].owner, App.GetMainWindow()->GetHandle());
    EXPECT_EQ(Messages.calls[0].style, MB_ICONEXCLAMATION);
    // Without this check a handle that was never set would equal a missing owner, and the
    // comparison below could pass for the wrong reason.
    EXPECT_NE(dialogHandle, nullptr);
    EXPECT_EQ(Messages.calls[1].owner, dialogHandle);
    EXPECT_EQ(Messages.calls[1].style, MB_ICONEXCLAMATION);
    EXPECT_EQ(Messages.calls[1].text, kDistanceMessage);
    EXPECT_EQ(Messages.calls[2].owner, Messages.calls[1].owner);
    EXPECT_EQ(Messages.calls[2].text, kStavesMessage);
    EXPECT_EQ(Messages.calls[2].style, MB_ICONEXCLAMATION);
    EXPECT_EQ(Messages.calls[3].owner, nullptr);
    EXPECT_EQ(Messages.calls[3].style, MB_TASKMODAL | MB_ICONEXCLAMATION);
    for (const MessageBoxCall& call : Messages.calls) {
        EXPECT_EQ(call.caption, "Korvel");
    }
}

TEST_F(EditValidatorTest, TypedCharactersAreKeptOrSilentlyRefused) {
    struct Row {
        int box;
        QString before;
        int cursor;  // where typing starts; -1 for the end
        QString typed;
        QString after;
        int cursorAfter;
    };
    // Each character is judged at the cursor, one after another. With "125" and the cursor at 2,
    // the minus gives "12-5" and moves the cursor to 3; the slash would make a second mark in a
    // row, so text and cursor stay. With "a-+5" in the staves box the letter and the minus come
    // before any digit and are dropped, and "+5" is left.
    const Row rows[] = {
        {kFirst, "", -1, "12.5 mm", "12.5 mm", 7},
        {kFirst, "", -1, "0,2 mm", "0,2 mm", 6},  // a decimal comma
        {kFirst, "12", -1, "-", "12-", 3},        // kept after a digit, refused when finished
        {kFirst, "", -1, "1/2 in", "1/2 in", 6},  // never "12 in"
        {kFirst, "", -1, "-1", "1", 1},           // a sign before any digit joins nothing
        {kFirst, "1 ", -1, "/2", "1 2", 3},
        {kFirst, "12", -1, "M", "12m", 3},    // the lower-case style turns capitals round
        {kSecond, "12", -1, "M", "12", 2},    // without it, a capital is refused
        {kFirst, "125", 2, "-/", "12-5", 3},  // a refusal keeps the cursor where it was
        {kFirst, "", -1, "12.5 xx", "12.5 xx", 7},
        {kFirst, "", -1, "123456789012", "123456789", 9},  // text length 10: nine characters
        {kStaves, "", -1, "a-+5", "+5", 2},
        {kStaves, "", -1, "2,5", "2,5", 3},  // never 25 staves
        {kStaves, "", -1, "X", "", 0},
    };
    LengthsDialog dialog;
    Run(dialog, [&](QDialog& window) {
        for (const Row& row : rows) {
            SCOPED_TRACE(
                (QString::number(row.box) + " \"" + row.before + "\" + \"" + row.typed + "\"")
                    .toStdString());
            QLineEdit* box = Box(&window, row.box);
            ASSERT_NE(box, nullptr);
            box->setFocus(Qt::OtherFocusReason);
            box->setText(row.before);
            // Comes after setText, which moves the cursor to the end.
            box->setCursorPosition(row.cursor < 0 ? static_cast<int>(row.before.size())
                                                  : row.cursor);
            QTest::keyClicks(box, row.typed);
            EXPECT_EQ(box->text().toStdString(), row.after.toStdString());
            EXPECT_EQ(box->cursorPosition(), row.cursorAfter);
            box->setText(row.box == kStaves ? "1" : "1 mm");  // valid again before the next row
        }
        // A message posted while the rows moved between boxes has to arrive before the dialog
        // closes, or the check for no messages would miss it.
        Settle();
    });
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(EditValidatorTest, EachTypedCharacterIsTestedOnTheWholeTextButBackspaceNever) {
    std::vector<std::string> seen;
    LengthsDialog dialog;
    dialog.First->SetValidator(std::make_unique<RecordingValidator>(seen));
    Run(dialog, [&](QDialog& window) {
        QLineEdit* box = Box(&window, kFirst);
        box->setFocus(Qt::OtherFocusReason);
        box->setCursorPosition(0);
        QTest::keyClick(box, '1');
        QTest::keyClick(box, Qt::Key_Backspace);
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, 'X');
    });
    // The box starts as "25.4 mm". Typing 1 in front asks about "125.4 mm", and the Backspace that
    // removes it asks nothing. At the end one Backspace leaves "25.4 m", and X is asked about as
    // "25.4 mx", so the lower-case style acts before the validator sees the text.
    EXPECT_EQ(seen, (std::vector<std::string>{"125.4 mm", "25.4 mx"}));
}

// A length the program shows may be longer than the user may type ("11.6929 in" has ten
// characters): it stays whole, and can be shortened but not lengthened.
TEST_F(EditValidatorTest, TheTypingLimitDoesNotCutTheProgramsOwnText) {
    LengthsDialog dialog;
    Run(dialog, [&](QDialog& window) {
        dialog.First->SetWindowText("11.6929 in");
        QLineEdit* box = Box(&window, kFirst);
        EXPECT_EQ(box->text(), "11.6929 in");
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
        QTest::keyClick(box, ' ');
        EXPECT_EQ(box->text(), "11.6929 in");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
        // The two Backspaces leave eight characters, so the c still fits as the ninth and the m is
        // refused.
        QTest::keyClicks(box, "cm");
        EXPECT_EQ(box->text(), "11.6929 c");
    });
}

// Pasted text keeps to the same limit, case and characters as typed text.
TEST_F(EditValidatorTest, PastedTextIsHeldToTheRulesOfTypedText) {
    struct Row {
        QString pasted;
        QString after;
    };
    // A paste is taken or refused as a whole. Ten characters are not cut to nine, and a refused
    // paste does not even delete the selected "1 mm" it would have replaced.
    const Row rows[] = {
        {"12.5 MM", "12.5 mm"},     {"12,5 mm", "12,5 mm"}, {"mm/2", "1 mm"},
        {"1234567890", "1 mm"},  // ten characters: one more than may be typed
        {"123456789", "123456789"},
    };
    LengthsDialog dialog;
    Run(dialog, [&](QDialog& window) {
        QLineEdit* first = Box(&window, kFirst);
        first->setFocus(Qt::OtherFocusReason);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.pasted.toStdString());
            first->setText("1 mm");
            first->selectAll();
            QApplication::clipboard()->setText(row.pasted);
            QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(first->text().toStdString(), row.after.toStdString());
        }
        // The last row leaves 123456789, which may be typed but is too long a distance in any of
        // the units. Valid text goes back in so that closing the dialog has nothing to complain
        // about.
        first->setText("1 mm");
    });
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(EditValidatorTest, LeavingAnInvalidBoxBringsTheMessageOnceAndTheFocusBack) {
    struct Row {
        int target;
        bool checked;
    };
    const Row rows[] = {
        {kSecond, true},
        {IDHELP, true},
        {IDOK, false},  // OK makes its own check
        {IDCANCEL, false},
    };
    LengthsDialog dialog;
    Run(dialog, [&](QDialog& window) {
        QLineEdit* first = Box(&window, kFirst);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.target);
            Messages.calls.clear();
            Retype(first, "12.5 xx");
            QWidget* target =
                window.findChild<QWidget*>(QStringLiteral("control%1").arg(row.target));
            // Only moves the focus and presses nothing, so the rows for OK and Cancel leave the
            // dialog open and show just the check made on leaving.
            target->setFocus(Qt::MouseFocusReason);
            Settle();
            if (row.checked) {
                ASSERT_EQ(Messages.calls.size(), 1u);
                EXPECT_EQ(Messages.calls[0].text, kDistanceMessage);
                EXPECT_EQ(QApplication::focusWidget(), first);
            } else {
                EXPECT_TRUE(Messages.calls.empty());
                EXPECT_EQ(QApplication::focusWidget(), target);
            }
        }
        // A valid box lets the focus go.
        Messages.calls.clear();
        // The trailing space is part of the case: it is valid in a finished distance.
        Retype(first, "1 in ");
        Box(&window, kSecond)->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_TRUE(Messages.calls.empty());
        EXPECT_EQ(QApplication::focusWidget(), Box(&window, kSecond));
    });
}

TEST_F(EditValidatorTest, AnEmptiedBoxIsRefusedOnLeavingByMouseAndByTab) {
    LengthsDialog dialog;
    Run(dialog, [&](QDialog& window) {
        QLineEdit* first = Box(&window, kFirst);
        QLineEdit* second = Box(&window, kSecond);
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
        QTest::keyClick(first, Qt::Key_Backspace);
        EXPECT_EQ(first->text(), "");
        EXPECT_TRUE(Messages.calls.empty());

        QTest::mouseClick(second, Qt::LeftButton);
        Settle();
        EXPECT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(QApplication::focusWidget(), first);

        // The box is still empty, so leaving it again brings a second message. The count runs on
        // through this test: one message for each refused attempt, and none for the valid "2 cm"
        // below.
        QTest::keyClick(first, Qt::Key_Tab);
        Settle();
        EXPECT_EQ(Messages.calls.size(), 2u);
        EXPECT_EQ(QApplication::focusWidget(), first);

        QTest::keyClicks(first, "2 cm");
        QTest::keyClick(first, Qt::Key_Tab);
        Settle();
        EXPECT_EQ(Messages.calls.size(), 2u);
        EXPECT_EQ(QApplication::focusWidget(), second);
    });
    for (const MessageBoxCall& call : Messages.calls) {
        EXPECT_EQ(call.text, kDistanceMessage);
    }
}

// The first box takes the focus back from the second; the second, as invalid, must not then
// refuse in its turn, or the two would pass the focus and their messages back and forth.
TEST_F(EditValidatorTest, LeavingForAnotherInvalidBoxGivesOneMessage) {
    LengthsDialog dialog;
    Run(dialog, [&](QDialog& window) {
        QLineEdit* first = Box(&window, kFirst);
        QLineEdit* second = Box(&window, kSecond);
        second->setText("x");
        first->setFocus(Qt::OtherFocusReason);
        first->setText("y");
        QTest::mouseClick(second, Qt::LeftButton);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), first);
    });
    EXPECT_EQ(Messages.calls.size(), 1u);
}

// The design dialog reads only valid boxes: OK keeps the dialog open until they are.
TEST_F(EditValidatorTest, OkRefusesAnInvalidBoxAndAcceptsOnceItIsMended) {
    LengthsDialog dialog;
    const int result = Run(dialog, [&](QDialog& window) {
        QLineEdit* first = Box(&window, kFirst);
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
        QTest::keyClick(first, Qt::Key_Backspace);

        QTest::mouseClick(Button(&window, IDOK), Qt::LeftButton);
        Settle();
        // One message and not two: leaving the box for OK makes no check of its own, so only the
        // check made by OK itself speaks.
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), first);

        QTest::keyClicks(first, "12.5 mm");
        QTest::mouseClick(Button(&window, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Messages.calls.size(), 1u);
}

// Enter in the second box ends on OK: the first box, created first, refuses and takes the
// focus, and the second, though as invalid, is not asked when it loses the focus.
TEST_F(EditValidatorTest, TwoInvalidBoxesGiveOneMessageForTheFirstCreated) {
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "Enter" : "OK clicked");
        // The recorder belongs to the fixture and outlives each round's dialog, so calls from the
        // first round would be counted again in the second.
        Messages.calls.clear();
        LengthsDialog dialog;
        const int result = Run(dialog, [&](QDialog& window) {
            QLineEdit* first = Box(&window, kFirst);
            QLineEdit* second = Box(&window, kSecond);
            second->setFocus(Qt::OtherFocusReason);
            first->setText("");
            second->setText("x");
            if (byEnter) {
                QTest::keyClick(second, Qt::Key_Return);
            } else {
                QTest::mouseClick(Button(&window, IDOK), Qt::LeftButton);
            }
            Settle();
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), first);
        });
        // The steps end with the dialog still open, so it is closed from outside as cancelled.
        // IDOK here would mean that an invalid box had been accepted.
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text, kDistanceMessage);
    }
}

TEST_F(EditValidatorTest, OkAsksTheNumberOfStavesAndSkipsADisabledBox) {
    LengthsDialog dialog;
    const int result = Run(dialog, [&](QDialog& window) {
        QLineEdit* staves = Box(&window, kStaves);
        for (const char* outOfRange : {"0", "501", ""}) {
            SCOPED_TRACE(outOfRange);
            Messages.calls.clear();
            staves->setText(outOfRange);
            QTest::mouseClick(Button(&window, IDOK), Qt::LeftButton);
            Settle();
            ASSERT_EQ(Messages.calls.size(), 1u);
            EXPECT_EQ(Messages.calls[0].text, kStavesMessage);
            EXPECT_EQ(QApplication::focusWidget(), staves);
            // Stops the steps here, since further clicks on a dialog that has closed would test
            // nothing.
            ASSERT_TRUE(window.isVisible());
        }
        Messages.calls.clear();
        Retype(staves, "+5");
        QTest::mouseClick(Button(&window, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(EditValidatorTest, LengthsTooLargeAreRefusedWithTheMessage) {
    LengthsDialog dialog;
    Run(dialog, [&](QDialog& window) {
        QLineEdit* first = Box(&window, kFirst);
        // The second text has no space before its unit because it must fit the nine characters
        // that may be typed; "4294968 mm" would lose its last letter.
        for (const char* tooLarge : {"999999999", "4294968mm"}) {
            SCOPED_TRACE(tooLarge);
            Messages.calls.clear();
            Retype(first, tooLarge);
            EXPECT_EQ(first->text(), tooLarge);
            QTest::keyClick(first, Qt::Key_Tab);
            ASSERT_EQ(Messages.calls.size(), 1u);
            EXPECT_EQ(Messages.calls[0].text, kDistanceMessage);
            EXPECT_EQ(QApplication::focusWidget(), first);
        }
    });
}

TEST_F(EditValidatorTest, CancelAndEscapeCloseWithoutAnyCheck) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Cancel");
        LengthsDialog dialog;
        const int result = Run(dialog, [&](QDialog& window) {
            QLineEdit* first = Box(&window, kFirst);
            // Two boxes are made invalid, a distance and the staves, so a check on leaving or one
            // over all the boxes would show up as a message.
            first->setText("12.5 xx");
            Box(&window, kStaves)->setText("0");
            first->setFocus(Qt::OtherFocusReason);
            if (byEscape) {
                QTest::keyClick(first, Qt::Key_Escape);
            } else {
                QTest::mouseClick(Button(&window, IDCANCEL), Qt::LeftButton);
            }
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(result, IDCANCEL);
        // Runs whatever the closing dialog may have posted, so that a late message is still
        // counted.
        Settle();
        EXPECT_TRUE(Messages.calls.empty());
    }
}

}  // namespace
