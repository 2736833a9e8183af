// TScroller: the sheet's size on screen from the screen's resolution, and its painting.
#include "scroller.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <algorithm>

#include "platform/draw/dc.h"
#include "platform/draw/page_drawing_p.h"
#include "screen_resolution.h"
#include "sheet_view_p.h"
#include "window.h"

namespace {
// However small the view, a fitted sheet keeps a size that can still be drawn.
constexpr double kSmallestScale = 0.01;
// Qt takes no font of no size; this one draws as a hairline.
constexpr double kSmallestPointSize = 0.1;
// Scroll bars come or go once for a sheet of a new size; a third round would be a view that
// never settles.
constexpr int kMostLayoutRounds = 3;
}  // namespace

TScroller::TScroller(TWindow& window) : Window(window) {}

TScroller::~TScroller() = default;

void TScroller::SetSheetSize(std::int32_t width, std::int32_t height) {
    SheetWidth = std::max(width, 0);
    SheetHeight = std::max(height, 0);
    Layout();
}

void TScroller::SetFit(Fit fit) {
    SheetFit = fit;
    Layout();
}

void TScroller::WhenScaleChanged(std::function<void()> call) {
    ScaleChanged = std::move(call);
}

// The true size in pixels comes from the same resolution the device context is given, so a
// length drawn on the sheet and the sheet itself agree. Showing the sheet can add or take away
// the scroll bars, which resizes the view and asks for a layout inside this one: that one is
// done after it, on the view as it then is.
void TScroller::Layout() {
    if (View == nullptr) {
        return;
    }
    if (InLayout) {
        LayoutAgain = true;
        return;
    }
    InLayout = true;
    const double before = SheetScale;
    for (int round = 0; round < kMostLayoutRounds; ++round) {
        LayoutAgain = false;
        const ScreenResolution resolution = ScreenDpi(*View);
        const double width = SheetWidth * resolution.x / kMicrometresPerInch;
        const double height = SheetHeight * resolution.y / kMicrometresPerInch;
        SheetScale = 1.0;
        if (SheetFit == Fit::WholeSheet && width > 0 && height > 0) {
            const QSize room = View->RoomForSheet();
            SheetScale =
                std::max(kSmallestScale, std::min(room.width() / width, room.height() / height));
        }
        View->ShowSheet(QSize(qRound(width * SheetScale), qRound(height * SheetScale)),
                        SheetFit == Fit::TrueSize);
        if (!LayoutAgain) {
            break;
        }
    }
    InLayout = false;
    if (SheetScale != before && ScaleChanged) {
        ScaleChanged();
    }
}

std::unique_ptr<QWidget> TScroller::CreateView(QWidget* parentWidget) {
    auto view = std::make_unique<TSheetView>(*this, parentWidget);
    View = view.get();
    QObject::connect(View, &QObject::destroyed, [this] { View = nullptr; });
    Layout();
    return view;
}

QWidget* TScroller::Sheet() const {
    return View != nullptr ? View->Sheet() : nullptr;
}

void TScroller::PaintSheet(QPainter& painter, const QRect& area) {
    const QWidget& sheet = *View->Sheet();
    const ScreenResolution resolution = ScreenDpi(sheet);
    // Text on a fitted sheet shrinks with it, so that it stands where it would on paper and
    // covers no line it would not cover at true size.
    if (SheetScale != 1.0) {
        QFont font = painter.font();
        if (font.pointSizeF() > 0) {
            font.setPointSizeF(std::max(kSmallestPointSize, font.pointSizeF() * SheetScale));
        } else {
            font.setPixelSize(std::max(1, qRound(font.pixelSize() * SheetScale)));
        }
        painter.setFont(font);
    }
    TDC dc(painter, resolution.x * SheetScale, resolution.y * SheetScale);
    Window.Paint(dc, true, TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
}
