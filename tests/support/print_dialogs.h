// Drives the Print and Print Setup dialogs as a user would, from inside their modal loops, and
// notes what they offered.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <optional>
#include <string>
#include <utility>

#include "support/event_waits.h"
#include "support/modal.h"

struct PrintDialogSeen {
    bool shown = false;
    int copies = 0;
    bool collate = false;
    bool collateOffered = false;
    bool rangeOffered = false;
    bool selectionOffered = false;
    bool currentPageOffered = false;
    QString printer;
    QStringList printers;  // every item offered
};

struct PrintDialogAnswer {
    std::optional<int> copies;
    std::optional<bool> collate;
    bool accept = true;
    std::optional<QString> printer;  // the item's text
    std::optional<QString> file;     // for the file printer
    std::optional<QString> paper;    // the start of the paper's name, chosen in the properties
    std::optional<bool> landscape;
};

inline PrintDialogAnswer PrintOk(std::optional<int> copies = {}, std::optional<bool> collate = {}) {
    return {copies, collate, true, {}, {}, {}, {}};
}

// Prints to a PDF file `file` through the dialog's own file printer.
inline PrintDialogAnswer PrintOkToFile(const QString& file) {
    return {{}, {}, true, QStringLiteral("Print to File (PDF)"), file, {}, {}};
}

inline PrintDialogAnswer PrintCancel(std::optional<int> copies = {},
                                     std::optional<bool> collate = {}) {
    return {copies, collate, false, {}, {}, {}, {}};
}

inline int ItemStartingWith(const QComboBox& box, const QString& start) {
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemText(i).startsWith(start)) {
            return i;
        }
    }
    return -1;
}

// A control the user can reach and use.
inline bool Offered(const QWidget* control, const QWidget* dialog) {
    return control != nullptr && control->isVisibleTo(dialog) && control->isEnabled();
}

// Opens the dialog's options pane on its copies page, as a user looking for copies does.
inline void ShowCopiesPage(QPrintDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().startsWith(QStringLiteral("&Options")) &&
            button->text().contains(QStringLiteral(">>"))) {
            button->click();
        }
    }
    if (auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"))) {
        if (QWidget* copies = dialog.findChild<QWidget*>(QStringLiteral("copiesTab"))) {
            tabs->setCurrentWidget(copies);
        }
    }
}

// Chooses the paper and orientation as a user does: the Properties button, then the page setup
// in the dialog it opens.
inline void ChoosePaperInProperties(QPrintDialog& dialog, const PrintDialogAnswer& answer) {
    WhenModalShown([answer](QWidget* properties) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(properties, kEventWait));
        auto* sizes = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        ASSERT_NE(sizes, nullptr) << "no paper in " << properties->windowTitle().toStdString();
        if (answer.paper) {
            const int index = ItemStartingWith(*sizes, *answer.paper);
            EXPECT_GE(index, 0) << "no paper " << answer.paper->toStdString();
            sizes->setCurrentIndex(index);
        }
        if (answer.landscape) {
            auto* button = properties->findChild<QRadioButton*>(
                *answer.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
            ASSERT_NE(button, nullptr);
            // On its indicator: the button stretches far beyond its text.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        }
        static_cast<QDialog*>(properties)->accept();
    });
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(button, nullptr) << "the Print dialog offers no properties";
    button->click();
}

// Answers the next Print dialog; `seen` (kept alive by the caller) records what it offered.
inline void WhenPrintDialogShown(PrintDialogSeen* seen, PrintDialogAnswer answer = PrintOk()) {
    WhenModalShown([seen, answer](QWidget* widget) {
        auto* dialog = qobject_cast<QPrintDialog*>(widget);
        if (dialog == nullptr) {
            ADD_FAILURE() << "expected the Print dialog, got "
                          << widget->windowTitle().toStdString();
            widget->close();
            return;
        }
        ShowCopiesPage(*dialog);
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* collate = dialog->findChild<QCheckBox*>(QStringLiteral("collate"));
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        seen->shown = true;
        seen->copies = copies != nullptr ? copies->value() : 0;
        seen->collate = collate != nullptr && collate->isChecked();
        seen->collateOffered = Offered(collate, dialog);
        // "All pages" alone offers no choice; a range is offered when pages can be named.
        seen->rangeOffered =
            Offered(dialog->findChild<QWidget*>(QStringLiteral("pagesRadioButton")), dialog);
        seen->selectionOffered =
            Offered(dialog->findChild<QWidget*>(QStringLiteral("printSelection")), dialog);
        seen->currentPageOffered =
            Offered(dialog->findChild<QWidget*>(QStringLiteral("printCurrentPage")), dialog);
        seen->printer = printers != nullptr ? printers->currentText() : QString();
        for (int i = 0; printers != nullptr && i < printers->count(); ++i) {
            seen->printers << printers->itemText(i);
        }
        if (answer.printer && printers != nullptr) {
            printers->setCurrentIndex(printers->findText(*answer.printer));
        }
        if (answer.file) {
            if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
                file->setText(*answer.file);
            }
        }
        if (answer.paper || answer.landscape) {
            ChoosePaperInProperties(*dialog, answer);
        }
        if (answer.copies && copies != nullptr) {
            copies->setValue(*answer.copies);
        }
        if (answer.collate && collate != nullptr) {
            collate->setChecked(*answer.collate);
        }
        if (answer.accept) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

struct SetupDialogSeen {
    bool shown = false;
    QString where;  // once the print server has answered or the wait has ended
    QStringList printers;
    QString printer;
    QStringList papers;
    QString paper;
    bool landscape = false;
    QString correction;  // the line on the printer's correction, for the printer chosen last
    bool customOffered = false;  // the custom size, last of the papers, can be chosen
    QString customNote;          // what the dialog says of the custom size, when anything
    bool stayedOpen = false;     // OK left the dialog open, and Cancel closed it
    QString shownAtOk;           // the paper chosen as OK is pressed, and the custom fields
    QString customWidthAtOk;
    QString customHeightAtOk;
    Qt::WindowFlags flags;  // what the window manager is told of the window
};

struct SetupDialogAnswer {
    std::optional<QString> paper;  // the start of the paper's name
    std::optional<bool> landscape;
    std::optional<QString> printer;  // the start of the item's text
    bool accept = true;
    // The custom size's width and height, typed key by key after the paper is chosen.
    std::optional<std::pair<QString, QString>> custom = {};
    // Another printer chosen once the custom size is typed (the start of the item's text).
    std::optional<QString> thenPrinter = {};
};

// OK on the custom size, its sides typed as `width` and `height`, on `printer` when given.
inline SetupDialogAnswer SetupCustomOk(const QString& width, const QString& height,
                                       std::optional<QString> printer = {}) {
    return {QStringLiteral("Custom size"), {}, printer, true, std::pair(width, height)};
}

inline SetupDialogAnswer SetupOk(std::optional<QString> paper = {},
                                 std::optional<bool> landscape = {},
                                 std::optional<QString> printer = {}) {
    return {paper, landscape, printer, true};
}

inline SetupDialogAnswer SetupCancel(std::optional<QString> paper = {},
                                     std::optional<bool> landscape = {}) {
    return {paper, landscape, {}, false};
}

// Answers the next Print Setup dialog; `seen` records what it showed before any change.
inline void WhenPrintSetupShown(SetupDialogSeen* seen, SetupDialogAnswer answer = SetupOk()) {
    WhenModalShown([seen, answer](QWidget* widget) {
        auto* printers = widget->findChild<QComboBox*>(QStringLiteral("printer"));
        auto* papers = widget->findChild<QComboBox*>(QStringLiteral("paperSize"));
        auto* portrait = widget->findChild<QRadioButton*>(QStringLiteral("portrait"));
        auto* landscape = widget->findChild<QRadioButton*>(QStringLiteral("landscape"));
        auto* buttons = widget->findChild<QDialogButtonBox*>();
        if (widget->windowTitle() != QStringLiteral("Print Setup") || printers == nullptr ||
            papers == nullptr || portrait == nullptr || landscape == nullptr ||
            buttons == nullptr) {
            ADD_FAILURE() << "expected the Print Setup dialog, got "
                          << widget->windowTitle().toStdString();
            widget->close();
            return;
        }
        seen->shown = true;
        seen->flags = widget->windowFlags();
        auto* where = widget->findChild<QLabel*>(QStringLiteral("where"));
        const auto answered = [where] {
            return where == nullptr || !where->text().startsWith(QStringLiteral("Waiting"));
        };
        EXPECT_TRUE(WaitFor(answered)) << "the print server's answer never came";
        seen->where = where != nullptr ? where->text() : QString();
        for (int i = 0; i < printers->count(); ++i) {
            seen->printers << printers->itemText(i);
        }
        seen->printer = printers->currentText();
        for (int i = 0; i < papers->count(); ++i) {
            seen->papers << papers->itemText(i);
        }
        seen->paper = papers->currentText();
        seen->landscape = landscape->isChecked();
        if (answer.printer) {
            const int index = ItemStartingWith(*printers, *answer.printer);
            EXPECT_GE(index, 0) << "no printer " << answer.printer->toStdString();
            printers->setCurrentIndex(index);
            EXPECT_TRUE(WaitFor(answered)) << "the print server's answer never came";
        }
        // The custom size as the printer finally chosen has it.
        const auto* items = qobject_cast<const QStandardItemModel*>(papers->model());
        seen->customOffered = items != nullptr && papers->count() > 0 &&
                              items->item(papers->count() - 1)->isEnabled();
        if (auto* note = widget->findChild<QLabel*>(QStringLiteral("customNote"))) {
            seen->customNote = note->isVisible() ? note->text() : QString();
        }
        if (answer.paper) {
            const int index = ItemStartingWith(*papers, *answer.paper);
            EXPECT_GE(index, 0) << "no paper " << answer.paper->toStdString();
            papers->setCurrentIndex(index);
        }
        if (answer.custom) {
            for (const auto& [name, text] :
                 {std::pair(QStringLiteral("customWidth"), answer.custom->first),
                  std::pair(QStringLiteral("customHeight"), answer.custom->second)}) {
                auto* edit = widget->findChild<QLineEdit*>(name);
                EXPECT_TRUE(edit != nullptr && edit->isEnabled())
                    << "no field " << name.toStdString();
                if (edit != nullptr) {
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClick(edit, Qt::Key_Delete);
                    QTest::keyClicks(edit, text);
                }
            }
        }
        if (answer.thenPrinter) {
            const int index = ItemStartingWith(*printers, *answer.thenPrinter);
            EXPECT_GE(index, 0) << "no printer " << answer.thenPrinter->toStdString();
            printers->setCurrentIndex(index);
            EXPECT_TRUE(WaitFor(answered)) << "the print server's answer never came";
        }
        if (answer.landscape) {
            QTest::mouseClick(*answer.landscape ? landscape : portrait, Qt::LeftButton);
        }
        if (auto* correction = widget->findChild<QLabel*>(QStringLiteral("correction"))) {
            seen->correction = correction->isVisible() ? correction->text() : QString();
        }
        seen->shownAtOk = papers->currentText();
        for (const auto& [name, text] :
             {std::pair(QStringLiteral("customWidth"), &seen->customWidthAtOk),
              std::pair(QStringLiteral("customHeight"), &seen->customHeightAtOk)}) {
            if (auto* edit = widget->findChild<QLineEdit*>(name)) {
                *text = edit->text();
            }
        }
        QAbstractButton* button =
            buttons->button(answer.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QTest::mouseClick(button, Qt::LeftButton);
        // A choice the dialog refused leaves it open: Cancel ends it, so the test goes on.
        if (widget->isVisible()) {
            seen->stayedOpen = true;
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
    });
}

// What the "Printing" dialog showed while a job ran.
struct PrintingDialogSeen {
    bool shown = false;
    std::string title;
    std::string device;
    std::string page;
    bool pageShown = false;
    bool nowPrintingShown = false;
    bool dialogEnabled = false;
    bool cancelEnabled = false;
    bool closeButton = true;
};

// The "Printing" dialog, while a run shows it.
inline QDialog* PrintingDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Printing")) {
            return qobject_cast<QDialog*>(widget);
        }
    }
    return nullptr;
}

inline PrintingDialogSeen LookAtPrintingDialog() {
    PrintingDialogSeen seen;
    QDialog* dialog = PrintingDialog();
    if (dialog == nullptr) {
        return seen;
    }
    auto text = [dialog](int id) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("control%1").arg(id));
        return label != nullptr ? label->text().toStdString() : std::string();
    };
    auto shown = [dialog](int id) {
        QWidget* control = dialog->findChild<QWidget*>(QStringLiteral("control%1").arg(id));
        return control != nullptr && control->isVisibleTo(dialog);
    };
    seen.shown = true;
    seen.title = text(101);
    seen.device = text(102);
    seen.page = text(104);
    seen.pageShown = shown(104);
    seen.nowPrintingShown = shown(-1);
    seen.dialogEnabled = dialog->isEnabled();
    seen.closeButton = dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint);
    QWidget* cancel = dialog->findChild<QWidget*>(QStringLiteral("control2"));
    seen.cancelEnabled = cancel != nullptr && cancel->isEnabled();
    return seen;
}

// Looks at the "Printing" dialog the moment its page line appears, wherever that happens.
class PrintingDialogWatcher : public QObject {
  public:
    PrintingDialogWatcher() { QApplication::instance()->installEventFilter(this); }
    ~PrintingDialogWatcher() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show &&
            watched->objectName() == QStringLiteral("control104")) {
            Seen = LookAtPrintingDialog();
        }
        return false;
    }

    PrintingDialogSeen Seen;
};
