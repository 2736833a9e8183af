// ShowStatusNote and ShowStatusField on the status bar of the QMainWindow a window stands in.
#include "status_note.h"

#include <QLabel>
#include <QMainWindow>
#include <QResizeEvent>
#include <QStatusBar>

#include "window.h"

namespace {

// The note's label: its text wraps, and the label is as tall as its lines at the width the
// status line gives it, so that a long note in a narrow window or a long language is shown whole
// on a taller status line rather than cut at the window's edge.
class NoteLabel : public QLabel {
  public:
    NoteLabel() { setWordWrap(true); }

    // Called when the text changes and whenever the width does.
    void FitHeight() {
        const int height = width() > 0 ? heightForWidth(width()) : -1;
        if (height > 0 && height != minimumHeight()) {
            setMinimumHeight(height);
        }
    }

    // As tall as its lines at the width it has, not at the narrower width a wrapping label
    // would otherwise ask its line to allow for.
    QSize sizeHint() const override { return WithFittedHeight(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return WithFittedHeight(QLabel::minimumSizeHint()); }
    // The label keeps its own height for its width: the status line's layout would ask it at the
    // width of its hint, where a long note takes more lines than at the width it is given.
    bool hasHeightForWidth() const override { return false; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        FitHeight();
    }

  private:
    QSize WithFittedHeight(QSize size) const {
        if (minimumHeight() > 0) {
            size.setHeight(minimumHeight());
        }
        return size;
    }
};

QMainWindow* FrameOf(TWindow& window) {
    QWidget* widget = window.Widget();
    return widget != nullptr ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
}

// Shows `text` in the status line's label of `name`, made the first time a text comes: the
// note on the left, stretching, or the field on the right. A label, not the status line's
// passing message, so that the menus' empty tips, shown as the pointer crosses them, do not wipe
// it.
void ShowInStatusLabel(TWindow& window, const QString& name, bool permanent,
                       const std::string& text) {
    QMainWindow* frame = FrameOf(window);
    if (frame == nullptr) {
        return;
    }
    auto* label = frame->findChild<QLabel*>(name);
    if (label == nullptr) {
        if (text.empty()) {
            return;  // no status line is made only to be empty
        }
        label = permanent ? new QLabel : new NoteLabel;
        label->setObjectName(name);
        if (permanent) {
            frame->statusBar()->addPermanentWidget(label);
        } else {
            frame->statusBar()->addWidget(label, 1);
        }
        frame->statusBar()->show();
    }
    label->setText(QString::fromStdString(text));
    if (auto* note = dynamic_cast<NoteLabel*>(label)) {
        note->FitHeight();
    }
    label->setVisible(!text.empty());
}

}  // namespace

void ShowStatusNote(TWindow& window, const std::string& text) {
    ShowInStatusLabel(window, QStringLiteral("statusNote"), false, text);
}

void ShowStatusField(TWindow& window, const std::string& text) {
    ShowInStatusLabel(window, QStringLiteral("statusField"), true, text);
}
