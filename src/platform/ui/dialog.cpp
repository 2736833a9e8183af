// TDialog on QDialog: controls at their dialog-unit places, template tab order, radio groups,
// and the classic endings (OK asks CanClose; Cancel, Escape and Close do not).
#include "dialog.h"

#include <QDialog>
#include <algorithm>

#include "application.h"
#include "control.h"
#include "dialog_controls_p.h"
#include "dialog_units_p.h"
#include "dialog_widget_p.h"
#include "platform/core/resource.h"
#include "resource_text_p.h"

namespace {

const DialogTemplate& ResourceOrEmpty(int id) {
    static const DialogTemplate kMissing{};
    const DialogTemplate* found = FindDialogResource(id);
    return found != nullptr ? *found : kMissing;
}

}  // namespace

TDialog::TDialog(TWindow* parent, int resourceId)
    : TWindow(parent), DialogResource(&ResourceOrEmpty(resourceId)) {}

TDialog::TDialog(TWindow* parent, const DialogTemplate& dialogTemplate)
    : TWindow(parent), DialogResource(&dialogTemplate) {}

TDialog::~TDialog() = default;

std::unique_ptr<QWidget> TDialog::CreateWidget(QWidget* parentWidget) {
    const DialogTemplate& dialog = *DialogResource;
    auto widget = std::make_unique<TDialogWidget>(*this, parentWidget);
    widget->setWindowTitle(ResourceText(dialog.caption));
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

    ControlBuild build{widget.get(), [this](unsigned id) { DispatchCommand(id); }};
    QWidget* previousInTabOrder = nullptr;
    for (const ControlTemplate& control : dialog.controls) {
        if ((control.style & WS_GROUP) != 0) {
            build.radioGroup = nullptr;
        }
        const auto [made, focusable] = BuildControl(control, build);
        made->setGeometry(ToPixels(units, control.x, control.y, control.cx, control.cy));
        made->setVisible(control.visible);
        made->setEnabled((control.style & WS_DISABLED) == 0);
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
    return Widget()->findChild<QWidget*>(ControlObjectName(id), Qt::FindDirectChildrenOnly);
}

int TDialog::Execute() {
    Result = IDCANCEL;
    Create();
    auto* dialog = static_cast<TDialogWidget*>(Widget());
    // The first control that takes the Tab key gets the focus, as the template orders them.
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsDialogTabStop(*child)) {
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
    return FindInTableOrBase<TWindow>(this, kCommands, id);
}

void TDialog::CmOk() {
    if (CanClose()) {
        Destroy(IDOK);
    }
}

void TDialog::CmCancel() {
    Destroy(IDCANCEL);
}
