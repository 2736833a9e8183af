// One builder for each kind of control in a dialog template, chosen from a table by kind.
#include "dialog_controls_p.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "control.h"
#include "platform/core/resource.h"
#include "platform/core/types.h"
#include "platform/draw/dc.h"
#include "qt_handles_p.h"
#include "qt_icon_p.h"
#include "radio_group_p.h"
#include "resource_text_p.h"
#include "screen_resolution.h"

namespace {

// Icons are drawn at the classic icon size, whatever their template rectangle says.
constexpr int kIconSize = 32;

QWidget* BuildEdit(const ControlTemplate& control, ControlBuild& build) {
    auto* edit = new QLineEdit(build.dialog);
    edit->setFrame((control.style & WS_BORDER) != 0);
    edit->setProperty("lowercase", (control.style & ES_LOWERCASE) != 0);
    edit->setText(ResourceText(control.text));
    return edit;
}

QWidget* BuildPushButton(const ControlTemplate& control, ControlBuild& build) {
    auto* button = new QPushButton(ResourceText(control.text), build.dialog);
    button->setAutoDefault(false);
    button->setDefault(control.kind == ControlKind::DefPushButton);
    QObject::connect(
        button, &QPushButton::clicked, build.dialog,
        [command = build.command, id = control.id] { command(static_cast<unsigned>(id)); });
    return button;
}

QWidget* BuildRadioButton(const ControlTemplate& control, ControlBuild& build) {
    auto* radio = new QRadioButton(ResourceText(control.text), build.dialog);
    radio->setAutoExclusive(false);
    if (build.radioGroup == nullptr) {
        build.radioGroup = new DialogRadioGroup(build.dialog);
    }
    build.radioGroup->AddButton(radio);
    return radio;
}

QWidget* BuildText(const ControlTemplate& control, ControlBuild& build) {
    auto* label = new QLabel(ResourceText(control.text), build.dialog);
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment across = control.kind == ControlKind::RightText     ? Qt::AlignRight
                                 : control.kind == ControlKind::CentredText ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignTop);
    label->setWordWrap(true);
    if (label->text().contains(QLatin1Char('&'))) {
        build.pendingLabel = label;
    }
    return label;
}

QWidget* BuildIcon(const ControlTemplate& control, ControlBuild& build) {
    auto* label = new QLabel(build.dialog);
    label->setPixmap(PixmapFromResource(ResourceText(control.text).toInt(), kIconSize));
    label->setFixedSize(kIconSize, kIconSize);
    return label;
}

QWidget* BuildBlackFrame(const ControlTemplate&, ControlBuild& build) {
    auto* frame = new QFrame(build.dialog);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    QPalette colours = frame->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(colours);
    frame->lower();
    return frame;
}

// The entries are the program's to add; the list is one to choose from, never to type into.
QWidget* BuildComboBox(const ControlTemplate&, ControlBuild& build) {
    auto* box = new QComboBox(build.dialog);
    box->setEditable(false);
    return box;
}

// A label before a radio button leads to its group, whichever button is checked.
void LeadLabelTo(QLabel& label, QWidget& control) {
    if (DialogRadioGroup* group = DialogRadioGroupOf(control)) {
        group->SetLabel(&label);
    } else {
        label.setBuddy(&control);
    }
}

// Paints through the control object bound to it, with lengths at their true size on the screen.
class DrawingArea : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* event) override {
        auto* control = dynamic_cast<TControl*>(GetWindowPtr(HandleOf(this)));
        if (control == nullptr) {
            return;
        }
        QPainter painter(this);
        const ScreenResolution resolution = ScreenDpi(*this);
        TDC dc(painter, resolution.x, resolution.y);
        const QRect area = event->rect();
        control->PaintArea(dc, {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    }
};

QWidget* BuildDrawing(const ControlTemplate&, ControlBuild& build) {
    return new DrawingArea(build.dialog);
}

struct ControlBuilder {
    ControlKind kind;
    QWidget* (*build)(const ControlTemplate&, ControlBuild&);
    bool focusable;
};

// In the order of ControlKind, so a kind's row is found by its value.
constexpr std::array<ControlBuilder, 11> kBuilders{{
    {ControlKind::Edit, BuildEdit, true},
    {ControlKind::PushButton, BuildPushButton, true},
    {ControlKind::DefPushButton, BuildPushButton, true},
    {ControlKind::AutoRadioButton, BuildRadioButton, true},
    {ControlKind::LeftText, BuildText, false},
    {ControlKind::RightText, BuildText, false},
    {ControlKind::CentredText, BuildText, false},
    {ControlKind::Icon, BuildIcon, false},
    {ControlKind::BlackFrame, BuildBlackFrame, false},
    {ControlKind::ComboBox, BuildComboBox, true},
    {ControlKind::Drawing, BuildDrawing, false},
}};

constexpr bool InKindOrder() {
    for (std::size_t row = 0; row < kBuilders.size(); ++row) {
        if (static_cast<std::size_t>(kBuilders[row].kind) != row) {
            return false;
        }
    }
    return true;
}
static_assert(InKindOrder(), "a row of kBuilders out of the order of ControlKind");

}  // namespace

BuiltControl BuildControl(const ControlTemplate& control, ControlBuild& build) {
    const ControlBuilder& builder = kBuilders.at(static_cast<std::size_t>(control.kind));
    QWidget* widget = builder.build(control, build);
    widget->setObjectName(ControlObjectName(control.id));
    widget->setProperty("controlId", control.id);
    if (builder.focusable && build.pendingLabel != nullptr) {
        LeadLabelTo(*build.pendingLabel, *widget);
        build.pendingLabel = nullptr;
    }
    return {widget, builder.focusable};
}

QString ControlObjectName(int id) {
    return QStringLiteral("control%1").arg(id);
}
