// Key presses and clicks on dialog controls through Qt Test.
#include "dialog_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "modal.h"

QLineEdit* EditControl(QWidget& dialog, int id) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
}

QAbstractButton* ButtonControl(QWidget& dialog, int id) {
    return dialog.findChild<QAbstractButton*>(QStringLiteral("control%1").arg(id));
}

bool WaitUntilReady(QWidget& dialog) {
    if (!QTest::qWaitForWindowActive(&dialog)) {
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
