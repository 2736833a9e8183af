// TDialog on QDialog: controls at their dialog-unit places, template tab order, radio groups,
// and the classic endings (OK asks CanClose; Cancel, Escape and Close do not).
#include "dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "application.h"
#include "control.h"
#include "platform/core/resource.h"
#include "qt_icon.h"

namespace {

const DialogTemplate& ResourceOrEmpty(int id) {
    static const DialogTemplate kMissing{};
    const DialogTemplate* found = FindDialogResource(id);
    return found != nullptr ? *found : kMissing;
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The template's font, or the application font at the same size when the system lacks it.
QFont DialogFont(const DialogTemplate& dialog) {
    QFont font = QApplication::font();
    if (!dialog.fontName.empty()) {
        QFont wanted(Text(dialog.fontName), dialog.pointSize);
        if (QFontInfo(wanted).family().compare(wanted.family(), Qt::CaseInsensitive) == 0) {
            return wanted;
        }
    }
    if (dialog.pointSize > 0) {
        font.setPointSize(dialog.pointSize);
    }
    return font;
}

// Dialog units: a quarter of the average character width across, an eighth of the height down.
struct BaseUnits {
    int x;
    int y;
};

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int average = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return {std::max(1, average), std::max(1, metrics.height())};
}

QRect ToPixels(const BaseUnits& units, int x, int y, int cx, int cy) {
    return QRect((x * units.x) / 4, (y * units.y) / 8, (cx * units.x) / 4, (cy * units.y) / 8);
}

Qt::Alignment AlignmentOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::RightText:
            return Qt::AlignRight | Qt::AlignTop;
        case ControlKind::CentredText:
            return Qt::AlignHCenter | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

namespace {

// The template's tab stops, kept apart from the focus policy, which Qt changes for the radio
// buttons of an exclusive group as the focus moves.
bool IsTabStop(const QWidget& control) {
    return control.property("tabStop").toBool() && control.isEnabled() && !control.isHidden();
}

}  // namespace

class TDialogWidget : public QDialog {
  public:
    TDialogWidget(TDialog& owner, QWidget* parent) : QDialog(parent), Owner(owner) {}

    // Escape and the window's Close come here: the dialog's own cancel handling.
    void reject() override { Owner.DispatchCommand(IDCANCEL); }
    void accept() override { Owner.DispatchCommand(IDOK); }
    void EndWith(int result) { QDialog::done(result); }

  protected:
    // Tab and Shift+Tab go through the template's tab stops in template order, each radio button
    // with a tab stop included, wrapping round at the ends.
    bool focusNextPrevChild(bool next) override {
        std::vector<QWidget*> stops;
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (IsTabStop(*child)) {
                stops.push_back(child);
            }
        }
        if (stops.empty()) {
            return false;
        }
        const auto at = std::find(stops.begin(), stops.end(), focusWidget());
        std::size_t index = 0;
        if (at != stops.end()) {
            const std::size_t current = static_cast<std::size_t>(at - stops.begin());
            index =
                next ? (current + 1) % stops.size() : (current + stops.size() - 1) % stops.size();
        } else if (!next) {
            index = stops.size() - 1;
        }
        stops[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    // Enter as the classic dialog manager takes it: the focused push button, else the default
    // push button, else OK.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != 0) {
            QDialog::keyPressEvent(event);
            return;
        }
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
            focused != nullptr && focused->isEnabled()) {
            focused->click();
            return;
        }
        for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->isDefault()) {
                if (button->isEnabled() && button->isVisible()) {
                    button->click();
                }
                return;
            }
        }
        auto* ok = findChild<QPushButton*>(QStringLiteral("control%1").arg(IDOK),
                                           Qt::FindDirectChildrenOnly);
        if (ok == nullptr || ok->isEnabled()) {
            Owner.DispatchCommand(IDOK);
        }
    }

  private:
    TDialog& Owner;
};

TDialog::TDialog(TWindow* parent, int resourceId)
    : TWindow(parent), DialogResource(&ResourceOrEmpty(resourceId)) {}

TDialog::TDialog(TWindow* parent, const DialogTemplate& dialogTemplate)
    : TWindow(parent), DialogResource(&dialogTemplate) {}

TDialog::~TDialog() = default;

std::unique_ptr<QWidget> TDialog::CreateWidget(QWidget* parentWidget) {
    const DialogTemplate& dialog = *DialogResource;
    auto widget = std::make_unique<TDialogWidget>(*this, parentWidget);
    widget->setWindowTitle(Text(dialog.caption));
    widget->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    const QFont font = DialogFont(dialog);
    widget->setFont(font);
    const BaseUnits units = BaseUnitsOf(font);
    widget->setFixedSize(ToPixels(units, 0, 0, dialog.cx, dialog.cy).size());
    if (parentWidget != nullptr) {
        const QRect place = ToPixels(units, dialog.x, dialog.y, 0, 0);
        widget->move(parentWidget->mapToGlobal(place.topLeft()));
    }

    QButtonGroup* radioGroup = nullptr;
    QWidget* previousInTabOrder = nullptr;
    for (const ControlTemplate& control : dialog.controls) {
        if ((control.style & WS_GROUP) != 0) {
            radioGroup = nullptr;
        }
        QWidget* made = nullptr;
        switch (control.kind) {
            case ControlKind::Edit: {
                auto* edit = new QLineEdit(widget.get());
                edit->setFrame((control.style & WS_BORDER) != 0);
                edit->setProperty("lowercase", (control.style & ES_LOWERCASE) != 0);
                edit->setText(Text(control.text));
                made = edit;
                break;
            }
            case ControlKind::PushButton:
            case ControlKind::DefPushButton: {
                auto* button = new QPushButton(Text(control.text), widget.get());
                button->setAutoDefault(false);
                button->setDefault(control.kind == ControlKind::DefPushButton);
                QObject::connect(
                    button, &QPushButton::clicked, widget.get(),
                    [this, id = control.id] { DispatchCommand(static_cast<unsigned>(id)); });
                made = button;
                break;
            }
            case ControlKind::AutoRadioButton: {
                auto* radio = new QRadioButton(Text(control.text), widget.get());
                radio->setAutoExclusive(false);
                if (radioGroup == nullptr) {
                    radioGroup = new QButtonGroup(widget.get());
                    radioGroup->setExclusive(true);
                }
                radioGroup->addButton(radio);
                made = radio;
                break;
            }
            case ControlKind::LeftText:
            case ControlKind::RightText:
            case ControlKind::CentredText: {
                auto* label = new QLabel(Text(control.text), widget.get());
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(AlignmentOf(control.kind));
                label->setWordWrap(true);
                made = label;
                break;
            }
            case ControlKind::Icon: {
                auto* label = new QLabel(widget.get());
                label->setPixmap(PixmapFromResource(Text(control.text).toInt(), 32));
                made = label;
                break;
            }
            case ControlKind::BlackFrame: {
                auto* frame = new QFrame(widget.get());
                frame->setFrameShape(QFrame::Box);
                frame->setLineWidth(1);
                QPalette colours = frame->palette();
                colours.setColor(QPalette::WindowText, Qt::black);
                frame->setPalette(colours);
                frame->lower();
                made = frame;
                break;
            }
        }
        made->setObjectName(QStringLiteral("control%1").arg(control.id));
        made->setProperty("controlId", control.id);
        QRect place = ToPixels(units, control.x, control.y, control.cx, control.cy);
        if (control.kind == ControlKind::Icon) {
            place.setSize(QSize(32, 32));
        }
        made->setGeometry(place);
        made->setVisible(control.visible);
        made->setEnabled((control.style & WS_DISABLED) == 0);
        const bool focusable = control.kind == ControlKind::Edit ||
                               control.kind == ControlKind::PushButton ||
                               control.kind == ControlKind::DefPushButton ||
                               control.kind == ControlKind::AutoRadioButton;
        if (focusable) {
            const bool tabStop = (control.style & WS_TABSTOP) != 0;
            made->setProperty("tabStop", tabStop);
            made->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
            if (previousInTabOrder != nullptr) {
                QWidget::setTabOrder(previousInTabOrder, made);
            }
            previousInTabOrder = made;
        } else {
            made->setFocusPolicy(Qt::NoFocus);
        }
    }
    return widget;
}

void TDialog::SetupWindow() {
    for (TWindow* child : Children()) {
        if (auto* control = dynamic_cast<TControl*>(child)) {
            control->Bind(ControlWidget(control->GetId()));
        }
    }
}

QWidget* TDialog::ControlWidget(int id) const {
    if (Widget() == nullptr) {
        return nullptr;
    }
    return Widget()->findChild<QWidget*>(QStringLiteral("control%1").arg(id),
                                         Qt::FindDirectChildrenOnly);
}

int TDialog::Execute() {
    Result = IDCANCEL;
    Create();
    auto* dialog = static_cast<TDialogWidget*>(Widget());
    // The first control that takes the Tab key gets the focus, as the template orders them.
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsTabStop(*child)) {
            child->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    Result = dialog->exec();
    for (TWindow* child : Children()) {
        if (auto* control = dynamic_cast<TControl*>(child)) {
            control->Unbind();
        }
    }
    ReleaseWidget();
    return Result;
}

void TDialog::Destroy(int retVal) {
    if (auto* dialog = static_cast<TDialogWidget*>(Widget())) {
        dialog->EndWith(retVal);
    }
}

TCommandHandler TDialog::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<TDialog>, 2> kCommands{{
        {IDOK, &TDialog::CmOk},
        {IDCANCEL, &TDialog::CmCancel},
    }};
    if (TCommandHandler handler = FindInTable(this, kCommands, id)) {
        return handler;
    }
    return TWindow::Find(id);
}

void TDialog::CmOk() {
    if (CanClose()) {
        Destroy(IDOK);
    }
}

void TDialog::CmCancel() {
    Destroy(IDCANCEL);
}
