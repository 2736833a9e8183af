// TWindow on QWidget: ownership of the widget, the children list, painting and commands.
#include "window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <unordered_map>

#include "message_box_p.h"
#include "platform/draw/dc.h"
#include "qt_handles_p.h"
#include "screen_resolution.h"
#include "scroller.h"

namespace {

std::unordered_map<const QWidget*, TWindow*>& Registry() {
    static std::unordered_map<const QWidget*, TWindow*> registry;
    return registry;
}

}  // namespace

// The widget of a plain window: every paint event becomes a call of the window's Paint.
class TWindowSurface : public QWidget {
  public:
    TWindowSurface(TWindow& owner, QWidget* parent) : QWidget(parent), Owner(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const ScreenResolution resolution = ScreenDpi(*this);
        TDC dc(painter, resolution.x, resolution.y);
        const QRect area = event->rect();
        Owner.Paint(dc, true, TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    }

  private:
    TWindow& Owner;
};

QWidget* WidgetFromHandle(HWND handle) {
    if (handle == nullptr) {
        return nullptr;
    }
    auto* widget = reinterpret_cast<QWidget*>(handle);
    return QApplication::allWidgets().contains(widget) ? widget : nullptr;
}

TWindow* GetWindowPtr(HWND handle) {
    auto found = Registry().find(reinterpret_cast<const QWidget*>(handle));
    return found == Registry().end() ? nullptr : found->second;
}

TWindow::TWindow(TWindow* parent, std::string title)
    : Title(std::move(title)), ParentWindow(parent) {
    if (ParentWindow != nullptr) {
        ParentWindow->AddChild(this);
    }
}

TWindow::~TWindow() {
    if (ParentWindow != nullptr) {
        ParentWindow->RemoveChild(this);
    }
    for (TWindow* child : ChildWindows) {
        child->ParentWindow = nullptr;
    }
    ReleaseWidget();
}

void TWindow::Create() {
    if (WindowWidget == nullptr) {
        QWidget* parentWidget = ParentWindow != nullptr ? ParentWindow->Widget() : nullptr;
        OwnedWidget = CreateWidget(parentWidget);
        AttachWidget(Scroller ? Scroller->Sheet() : OwnedWidget.get());
        if (OwnedWidget && OwnedWidget.get() != WindowWidget) {
            // The view around the sheet, deleted with its Qt parent, is not deleted again.
            QObject::connect(OwnedWidget.get(), &QObject::destroyed, OwnedWidget.get(),
                             [this, view = OwnedWidget.get()] {
                                 if (OwnedWidget.get() == view) {
                                     (void)OwnedWidget.release();
                                 }
                             });
        }
    }
    SetupWindow();
}

QWidget* TWindow::OuterWidget() const {
    return OwnedWidget ? OwnedWidget.get() : WindowWidget;
}

void TWindow::SetScroller(std::unique_ptr<TScroller> scroller) {
    Scroller = std::move(scroller);
}

std::unique_ptr<QWidget> TWindow::CreateWidget(QWidget* parentWidget) {
    if (Scroller) {
        return Scroller->CreateView(parentWidget);
    }
    auto surface = std::make_unique<TWindowSurface>(*this, parentWidget);
    surface->setWindowTitle(QString::fromStdString(Title));
    return surface;
}

void TWindow::AttachWidget(QWidget* widget) {
    WindowWidget = widget;
    if (widget == nullptr) {
        return;
    }
    Registry()[widget] = this;
    // A widget deleted with its Qt parent must not be deleted again, nor looked up.
    QObject::connect(widget, &QObject::destroyed, widget, [this, widget] {
        Registry().erase(widget);
        if (WindowWidget == widget) {
            WindowWidget = nullptr;
        }
        if (OwnedWidget.get() == widget) {
            (void)OwnedWidget.release();
        }
    });
}

void TWindow::ReleaseWidget() {
    if (WindowWidget != nullptr) {
        Registry().erase(WindowWidget);
        QObject::disconnect(WindowWidget, &QObject::destroyed, WindowWidget, nullptr);
    }
    WindowWidget = nullptr;
    OwnedWidget.reset();
}

void TWindow::Destroy(int) {
    if (WindowWidget != nullptr) {
        WindowWidget->hide();
    }
}

bool TWindow::CanClose() {
    return std::all_of(ChildWindows.begin(), ChildWindows.end(),
                       [](TWindow* child) { return child->CanClose(); });
}

TCommandHandler TWindow::Find(unsigned) {
    return {};
}

void TWindow::EvCommandEnable(TCommandEnabler&) {}

void TWindow::EvDropFiles(const std::vector<std::string>&) {}

bool TWindow::DispatchCommand(unsigned id) {
    if (TCommandHandler handler = Find(id)) {
        handler();
        return true;
    }
    return false;
}

HWND TWindow::GetHandle() const {
    return HandleOf(WindowWidget);
}

void TWindow::Paint(TDC&, bool, const TRect&) {}

int TWindow::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return ::MessageBox(GetHandle(), text, caption, type);
}

void TWindow::SetFocus() {
    if (WindowWidget != nullptr) {
        WindowWidget->setFocus(Qt::OtherFocusReason);
    }
}

bool TWindow::IsWindowEnabled() const {
    return WindowWidget != nullptr && WindowWidget->isEnabled();
}

std::string TWindow::GetWindowText() const {
    return WidgetText(WindowWidget).toStdString();
}

void TWindow::SetWindowText(const std::string& text) {
    SetWidgetText(WindowWidget, QString::fromStdString(text));
}

void TWindow::AddChild(TWindow* child) {
    ChildWindows.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
    std::erase(ChildWindows, child);
}
