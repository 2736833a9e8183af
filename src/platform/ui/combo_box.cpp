// TComboBox on a QComboBox that cannot be typed into. The entries and the selection are kept
// here as well, so they hold before the widget is bound.
#include "combo_box.h"

#include <QComboBox>
#include <QString>

namespace {

QComboBox* ComboWidget(QWidget* widget) {
    return qobject_cast<QComboBox*>(widget);
}

}  // namespace

TComboBox::TComboBox(TWindow* parent, int id) : TControl(parent, id) {}

int TComboBox::AddString(const std::string& text) {
    Entries.push_back(text);
    if (QComboBox* box = ComboWidget(Widget())) {
        box->addItem(QString::fromStdString(text));
    }
    return GetCount() - 1;
}

int TComboBox::GetSelIndex() const {
    if (const QComboBox* box = ComboWidget(Widget())) {
        return box->currentIndex();
    }
    return Selected;
}

int TComboBox::SetSelIndex(int index) {
    if (index < -1 || index >= GetCount()) {
        return -1;
    }
    Selected = index;
    if (QComboBox* box = ComboWidget(Widget())) {
        box->setCurrentIndex(index);
    }
    return index;
}

// Only the user's choice is told (the program's own SetSelIndex is not), and a key that moves
// the selection of the closed list is a choice.
void TComboBox::Bind(QWidget* widget) {
    TControl::Bind(widget);
    if (QComboBox* box = ComboWidget(widget)) {
        box->clear();
        for (const std::string& text : Entries) {
            box->addItem(QString::fromStdString(text));
        }
        box->setCurrentIndex(Selected);
        QObject::connect(box, &QComboBox::activated, NotifyContext(), [this](int index) {
            Selected = index;
            NotifyChange();
        });
    }
}
