// TEdit on QLineEdit: the typing limit, lower-case letters, and the validator's moments (each
// typed character, leaving the box, Tab, the dialog's can-close check).
#include "edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/core/lower_case.h"

namespace {

// While a refusal is being handled (the message shown, the focus taken back), focus changes
// start no further check; otherwise two invalid boxes would pass the focus and their messages
// back and forth.
int RefusalsInProgress = 0;

class RefusalGuard {
  public:
    RefusalGuard() { ++RefusalsInProgress; }
    ~RefusalGuard() { --RefusalsInProgress; }
    RefusalGuard(const RefusalGuard&) = delete;
    RefusalGuard& operator=(const RefusalGuard&) = delete;
};

// Capitals A to Z made small, as korvel-export reads what is typed, and every other character
// as it is: the box reads a length alike in every locale, and no letter of another script turns
// into an ASCII one (Unicode's lower case of the Kelvin sign is a "k").
QString WithAsciiLowerCase(QString text) {
    for (QChar& c : text) {
        if (c.unicode() < 0x80) {
            c = QChar::fromLatin1(AsciiLowerCase(static_cast<char>(c.unicode())));
        }
    }
    return text;
}

// A character typed into the box, as opposed to an editing key or a shortcut.
bool IsTypedText(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty() || key.key() == Qt::Key_Backspace) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if ((modifiers & Qt::ControlModifier) != 0 && (modifiers & Qt::AltModifier) == 0) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool IsTabKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           (key.modifiers() & chord) == 0;
}

// Whether `after` is `before` with one run of characters taken out (Backspace, Delete, Cut).
bool IsDeletion(const QString& before, const QString& after) {
    if (after.size() >= before.size()) {
        return false;
    }
    qsizetype prefix = 0;
    while (prefix < after.size() && after[prefix] == before[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (prefix + suffix < after.size() &&
           after[after.size() - 1 - suffix] == before[before.size() - 1 - suffix]) {
        ++suffix;
    }
    return prefix + suffix == after.size();
}

qsizetype CommonPrefix(const QString& a, const QString& b) {
    qsizetype length = 0;
    while (length < a.size() && length < b.size() && a[length] == b[length]) {
        ++length;
    }
    return length;
}

// OK and Cancel may take the focus from an invalid box: OK runs its own check, Cancel none.
bool IsOkOrCancel(const QWidget* widget) {
    bool known = false;
    const int id = widget->property("controlId").toInt(&known);
    return known && (id == IDOK || id == IDCANCEL) &&
           qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

}  // namespace

class TEditFilter : public QObject {
  public:
    TEditFilter(TEdit& edit, QLineEdit* line)
        : Edit(edit),
          Line(line),
          Watched(line),
          Lowers(line->property("lowercase").toBool()),
          LastText(line->text()) {
        line->installEventFilter(this);
        connect(line, &QLineEdit::textChanged, this, [this] { LastText = Line->text(); });
        connect(line, &QLineEdit::textEdited, this, [this](const QString& text) { Edited(text); });
    }

    ~TEditFilter() override {
        EndRefusal();
        if (Line != nullptr) {
            Line->removeEventFilter(this);
        }
    }

    TEditFilter(const TEditFilter&) = delete;
    TEditFilter& operator=(const TEditFilter&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box sends its last events from the plain widget's destructor, when it is a
        // QLineEdit no longer: they are not the filter's, and the box may not be used as one.
        if (watched != Watched || qobject_cast<QLineEdit*>(watched) == nullptr) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            return KeyPress(*static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::FocusOut) {
            FocusOut(*static_cast<QFocusEvent*>(event));
        }
        return false;
    }

  private:
    bool KeyPress(const QKeyEvent& key) {
        if (IsTabKey(key)) {
            // An invalid box keeps the Tab key: the message, and the focus stays.
            return Edit.Validator && !Edit.IsValid(true);
        }
        if (IsTypedText(key) && !Line->isReadOnly()) {
            Type(key.text());
            return true;
        }
        return false;
    }

    // The character goes in first; then the validator sees the whole new text, and a refusal
    // puts the old text and cursor back, without a word unless the validator reports refusals.
    void Type(const QString& typed) {
        const QString text = Lowers ? WithAsciiLowerCase(typed) : typed;
        const QString before = Line->text();
        const int cursor = Line->cursorPosition();
        const int selectionStart = Line->selectionStart();
        const int selectionLength = Line->hasSelectedText() ? Line->selectionLength() : 0;
        if (Exceeds(before.size() - selectionLength + text.size())) {
            ReportRefusal();
            return;
        }
        {
            const OwnChange change(*this);
            Line->insert(text);
        }
        QString after = Line->text();
        if (!Accepts(after)) {
            const OwnChange change(*this);
            Line->setText(before);
            if (selectionLength > 0) {
                const bool cursorAtStart = cursor == selectionStart;
                Line->setSelection(
                    cursorAtStart ? selectionStart + selectionLength : selectionStart,
                    cursorAtStart ? -selectionLength : selectionLength);
            } else {
                Line->setCursorPosition(cursor);
            }
            ReportRefusal();
        } else if (after != Line->text()) {
            SetTextKeepingCursor(after);
        }
    }

    // Edits that are not typed characters (pasting, dropping, the context menu) keep to the
    // same limit, case and characters; taking characters out is never tested.
    void Edited(const QString& after) {
        if (Changing || IsDeletion(LastText, after)) {
            return;
        }
        const QString before = LastText;
        QString wanted = Lowers ? WithAsciiLowerCase(after) : after;
        const bool grows = wanted.size() > before.size();
        if ((grows && Exceeds(wanted.size())) || !Accepts(wanted)) {
            const OwnChange change(*this);
            Line->setText(before);
            Line->setCursorPosition(static_cast<int>(CommonPrefix(before, after)));
            ReportRefusal();
        } else if (wanted != after) {
            SetTextKeepingCursor(wanted);
        }
    }

    // Tells the user why an edit was refused, once the box holds its old text again, when the
    // validator asks for that; classic validators refuse in silence.
    void ReportRefusal() {
        if (Edit.Validator && Edit.Validator->ReportsRefusedInput()) {
            const RefusalGuard guard;
            Edit.Validator->Error();
        }
    }

    void FocusOut(const QFocusEvent& focus) {
        if (RefusalsInProgress > 0 || !Edit.Validator) {
            return;
        }
        // A window of another program (or a pop-up menu) taking the focus starts no test.
        const Qt::FocusReason reason = focus.reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason) {
            return;
        }
        QWidget* next = QApplication::focusWidget();
        if (next == nullptr || next == Line || !Line->isVisible() || IsOkOrCancel(next)) {
            return;
        }
        if (Edit.IsValid(false)) {
            return;
        }
        // The focus comes back only once this focus change is over.
        ++RefusalsInProgress;
        RefusalPending = true;
        QTimer::singleShot(0, this, [this] {
            if (Line != nullptr && Line->isVisible()) {
                Line->setFocus(Qt::OtherFocusReason);
                if (Edit.Validator) {
                    Edit.Validator->Error();
                }
            }
            EndRefusal();
        });
    }

    void EndRefusal() {
        if (RefusalPending) {
            RefusalPending = false;
            --RefusalsInProgress;
        }
    }

    bool Exceeds(qsizetype length) const {
        return Edit.TextLen > 0 && length > static_cast<qsizetype>(Edit.TextLen - 1);
    }

    // Asks the validator about `text`, which it may fill in.
    bool Accepts(QString& text) const {
        if (!Edit.Validator) {
            return true;
        }
        std::string candidate = text.toStdString();
        if (!Edit.Validator->IsValidInput(candidate, false)) {
            return false;
        }
        text = QString::fromStdString(candidate);
        return true;
    }

    void SetTextKeepingCursor(const QString& text) {
        const OwnChange change(*this);
        const int cursor = Line->cursorPosition();
        Line->setText(text);
        Line->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    }

    // Marks the box's own changes of its text, which are not the user's edits.
    class OwnChange {
      public:
        explicit OwnChange(TEditFilter& filter) : Filter(filter), Was(filter.Changing) {
            Filter.Changing = true;
        }
        ~OwnChange() { Filter.Changing = Was; }
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;

      private:
        TEditFilter& Filter;
        bool Was;
    };

    TEdit& Edit;
    QPointer<QLineEdit> Line;
    const QObject* Watched;  // compared only, never used as the box
    bool Lowers;
    QString LastText;  // the text before the edit being looked at
    bool Changing = false;
    bool RefusalPending = false;
};

TEdit::TEdit(TWindow* parent, int id, unsigned textLength)
    : TControl(parent, id), TextLen(textLength) {}

TEdit::~TEdit() = default;

void TEdit::SetValidator(std::unique_ptr<TValidator> validator) {
    Validator = std::move(validator);
}

void TEdit::Bind(QWidget* widget) {
    Filter.reset();
    TControl::Bind(widget);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        Filter = std::make_unique<TEditFilter>(*this, line);
        QObject::connect(line, &QLineEdit::textChanged, NotifyContext(),
                         [this] { NotifyChange(); });
    }
}

bool TEdit::CanClose() {
    if (!TControl::CanClose()) {
        return false;
    }
    if (!Validator || !IsWindowEnabled() || IsValid(true)) {
        return true;
    }
    const RefusalGuard guard;
    SetFocus();
    return false;
}

bool TEdit::IsValid(bool reportError) {
    if (!Validator || Validator->IsValid(GetWindowText())) {
        return true;
    }
    if (reportError) {
        const RefusalGuard guard;
        Validator->Error();
    }
    return false;
}
