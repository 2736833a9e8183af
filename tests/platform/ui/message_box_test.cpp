// The real message box: the buttons each style offers, the answer each gives, and Escape.
#include "platform/ui/message_box_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/modal.h"

namespace {

struct ButtonCase {
    const char* name;
    unsigned style;
    std::vector<std::string> buttons;  // in the order the box lays them out
    const char* pressed;               // a button's text, or null for Escape
    int answer;
};

TEST(MessageBox, EachStyleOffersItsButtonsAndGivesTheirAnswer) {
    const ButtonCase rows[] = {
        {"ok", MB_OK, {"OK"}, "OK", IDOK},
        {"ok, escape", MB_OK, {"OK"}, nullptr, IDOK},
        {"ok cancel, escape", MB_OKCANCEL, {"OK", "Cancel"}, nullptr, IDCANCEL},
        {"yes no cancel, yes", MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}, "&Yes", IDYES},
        {"yes no cancel, no", MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}, "&No", IDNO},
        {"yes no cancel, escape", MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}, nullptr, IDCANCEL},
        {"yes no, yes", MB_YESNO, {"&Yes", "&No"}, "&Yes", IDYES},
        {"yes no, escape", MB_YESNO, {"&Yes", "&No"}, nullptr, IDNO},
    };
    for (const ButtonCase& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> buttons;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowFlags flags;
        WhenModalShown([&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            text = box->text();
            icon = box->icon();
            flags = box->windowFlags();
            QAbstractButton* press = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                buttons.push_back(button->text().toStdString());
                if (row.pressed != nullptr && button->text() == row.pressed) {
                    press = button;
                }
            }
            if (press != nullptr) {
                QTest::mouseClick(press, Qt::LeftButton);
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
            if (box->isVisible()) {
                box->done(-1);
            }
        });
        const int answer = MessageBox(nullptr, "Save the manuscript settings?", "Korvel",
                                      row.style | MB_ICONQUESTION);
        EXPECT_EQ(answer, row.answer);
        std::sort(buttons.begin(), buttons.end());
        std::vector<std::string> expected = row.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(text, "Save the manuscript settings?");
        EXPECT_EQ(icon, QMessageBox::Question);
        // A dialog to the window manager: no button to minimise or maximise it.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
    ClearModalActions();
}

}  // namespace
