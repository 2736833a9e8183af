// Key presses and clicks on dialog controls through Qt Test.
#include "dialog_input.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "event_waits.h"
#include "modal.h"
#include "platform/ui/dialog.h"

QLineEdit* EditControl(QWidget& dialog, int id) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
}

QAbstractButton* ButtonControl(QWidget& dialog, int id) {
    return dialog.findChild<QAbstractButton*>(QStringLiteral("control%1").arg(id));
}

bool WaitUntilReady(QWidget& dialog) {
    if (!QTest::qWaitForWindowActive(&dialog, kEventWait)) {
        return false;
    }
    return WaitFor([&dialog] {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr && dialog.isAncestorOf(focused);
    });
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

void Retype(QWidget& dialog, int id, const QString& text) {
    QLineEdit* box = EditControl(dialog, id);
    QTest::mouseClick(box, Qt::LeftButton);
    Settle();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void Click(QWidget& dialog, int id) {
    QTest::mouseClick(ButtonControl(dialog, id), Qt::LeftButton);
    Settle();
}

int ExecuteWith(TDialog& dialog, const std::function<void(QDialog&)>& steps) {
    WhenModalShown([&steps](QWidget* shown) {
        auto* window = qobject_cast<QDialog*>(shown);
        if (window != nullptr && QTest::qWaitForWindowActive(window, kEventWait)) {
            steps(*window);
        } else {
            ADD_FAILURE() << "the dialog did not become the active window";
        }
        if (window != nullptr && window->isVisible()) {
            window->reject();
        }
    });
    return dialog.Execute();
}

const std::vector<DialogEnding>& EndingsWithoutOk() {
    static const std::vector<DialogEnding> endings = {
        {"Cancel", [](QDialog& dialog) { Click(dialog, IDCANCEL); }},
        {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"the window closed", [](QDialog& dialog) { dialog.close(); }},
    };
    return endings;
}
