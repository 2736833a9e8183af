// Measures each text of a window against its control, in the control's own font metrics.
#include "support/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

namespace {

struct Fit {
    QString text;
    int needed = 0;
    int room = 0;
    bool tooLow = false;   // more lines than the control has
    bool wrapped = false;  // onto a second line of a control one line high
};

std::string Said(const Fit& fit) {
    std::string why = "\"" + fit.text.toStdString() + "\" needs " + std::to_string(fit.needed) +
                      " pixels across of " + std::to_string(fit.room);
    if (fit.tooLow) {
        why += ", and more lines than it has";
    }
    if (fit.wrapped) {
        why += ", and wraps onto a second line";
    }
    return why;
}

bool Cut(const Fit& fit) {
    return !fit.text.isEmpty() && (fit.needed > fit.room || fit.tooLow || fit.wrapped);
}

// Where a word-wrapped label draws `text` inside its contents.
QRect DrawnRect(const QLabel& label, const QString& text) {
    return label.fontMetrics().boundingRect(label.contentsRect(),
                                            int(label.alignment()) | Qt::TextWordWrap, text);
}

Fit LabelFit(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    Fit fit{WithoutMnemonic(label.text())};
    const QRect inside = label.contentsRect();
    fit.room = inside.width();
    if (!label.wordWrap()) {
        fit.needed = metrics.boundingRect(fit.text).width();
        fit.tooLow = metrics.height() > inside.height();
        return fit;
    }
    const QRect drawn = DrawnRect(label, fit.text);
    fit.needed = drawn.width();
    fit.tooLow = drawn.height() > inside.height();
    // A label with room for one line only is a line: its text must not wrap at all.
    const bool oneLineHigh = inside.height() < 2 * metrics.lineSpacing();
    fit.wrapped = oneLineHigh && WrapsOntoASecondLine(label);
    if (fit.wrapped) {
        fit.needed = metrics.horizontalAdvance(fit.text);  // what one line would take
    }
    return fit;
}

Fit ButtonFit(const QAbstractButton& button) {
    const QStyle* style = button.style();
    Fit fit{WithoutMnemonic(button.text())};
    fit.needed = button.fontMetrics().horizontalAdvance(fit.text);
    fit.room = button.width();
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        fit.room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    } else if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        fit.room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    } else {
        fit.room -= style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    }
    fit.tooLow = button.fontMetrics().height() > button.height();
    return fit;
}

// Each entry of a list, against the field the closed list shows its entry in.
std::vector<Fit> ComboFits(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const int room =
        combo.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
            .width();
    std::vector<Fit> fits;
    for (int i = 0; i < combo.count(); ++i) {
        const QString text = combo.itemText(i);
        fits.push_back({text, combo.fontMetrics().horizontalAdvance(text), room});
    }
    return fits;
}

// Each tab's title, against its tab less the tab's own margins.
std::vector<Fit> TabFits(const QTabBar& tabs) {
    const int margins = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
    std::vector<Fit> fits;
    for (int i = 0; i < tabs.count(); ++i) {
        const QString text = WithoutMnemonic(tabs.tabText(i));
        fits.push_back(
            {text, tabs.fontMetrics().horizontalAdvance(text), tabs.tabRect(i).width() - margins});
    }
    return fits;
}

std::vector<Fit> Fits(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return {LabelFit(*label)};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return {ButtonFit(*button)};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        const QString title = WithoutMnemonic(group->title());
        return {{title, group->fontMetrics().horizontalAdvance(title), group->width()}};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        return ComboFits(*combo);
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        return TabFits(*tabs);
    }
    return {};
}

}  // namespace

QString WithoutMnemonic(QString text) {
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove('&')
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

bool WrapsOntoASecondLine(const QLabel& label) {
    const QString text = WithoutMnemonic(label.text());
    const QFontMetrics metrics = label.fontMetrics();
    // One line's box may come a pixel taller than the font's height; a second line adds a line's
    // spacing.
    return label.wordWrap() && !text.contains('\n') &&
           DrawnRect(label, text).height() > metrics.height() + metrics.lineSpacing() / 2;
}

std::vector<std::string> CutTexts(const QWidget& window) {
    std::vector<std::string> cut;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible()) {
            continue;
        }
        for (const Fit& fit : Fits(*child)) {
            if (Cut(fit)) {
                cut.push_back(Said(fit));
            }
        }
        if (child->parentWidget() == &window && !window.rect().contains(child->geometry())) {
            cut.push_back(child->objectName().toStdString() + " lies outside the window");
        }
    }
    return cut;
}
