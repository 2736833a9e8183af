// The scrolling view of a window with a scroller: a sheet of paper on a neutral desk, its edge
// drawn, centred when it is smaller than the view.
#pragma once

#include <QScrollArea>

class TScroller;

class TSheetView : public QScrollArea {
  public:
    TSheetView(TScroller& scroller, QWidget* parent);

    // The white sheet the window paints on.
    QWidget* Sheet() const { return SheetWidget; }
    // The most room a sheet has inside the view without scroll bars, its edge included.
    QSize RoomForSheet() const;
    // Lays out a sheet of `size` pixels, scrolled when `scrolls`, else with no scroll bars.
    void ShowSheet(QSize size, bool scrolls);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Lays the sheet out again whenever the resolution of the screen it is on changes (a new
    // scale factor or dots per inch), and follows the view onto another screen.
    void FollowScreen();

    TScroller& Scroller;
    QMetaObject::Connection ScreenDensity[3];
    QWidget* Desk;
    QWidget* SheetWidget;
};
