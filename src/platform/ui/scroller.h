// A window's painting shown as a sheet of paper in a scrolling view: at its true size, scrolled
// by the scroll bars, the wheel and the keys when it does not fit, or the whole sheet fitted
// into the view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;
class QRect;
class QWidget;
class TSheetView;
class TWindow;

class TScroller {
  public:
    enum class Fit { TrueSize, WholeSheet };

    // Given to `window` by its SetScroller before the window is created.
    explicit TScroller(TWindow& window);
    ~TScroller();
    TScroller(const TScroller&) = delete;
    TScroller& operator=(const TScroller&) = delete;

    // The sheet's width and height in micrometres.
    void SetSheetSize(std::int32_t width, std::int32_t height);
    void SetFit(Fit fit);
    Fit GetFit() const { return SheetFit; }
    // The sheet's size on screen against its true size: 1 at true size.
    double Scale() const { return SheetScale; }
    // `call` runs whenever Scale() changes: a new fit or sheet, or the view resized.
    void WhenScaleChanged(std::function<void()> call);

    // Sizes the sheet again, at the screen's resolution and fitted to the view as chosen.
    void Layout();

    // The view around the sheet, made for the window's Create; the sheet is the window's own
    // widget, the view stands for it in the parent.
    std::unique_ptr<QWidget> CreateView(QWidget* parentWidget);
    QWidget* Sheet() const;
    // Paints `area` of the sheet: the window's Paint, with the page's top left corner at the
    // sheet's and the device context's resolution scaled as the sheet is.
    void PaintSheet(QPainter& painter, const QRect& area);

  private:
    TWindow& Window;
    TSheetView* View = nullptr;  // owned by the window
    std::int32_t SheetWidth = 0;
    std::int32_t SheetHeight = 0;
    Fit SheetFit = Fit::TrueSize;
    double SheetScale = 1.0;
    bool InLayout = false;
    bool LayoutAgain = false;  // the view changed while it was being laid out
    std::function<void()> ScaleChanged;
};
