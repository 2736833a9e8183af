// A window of the program: owns its widget, knows its children, answers commands and paints.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "command_table.h"
#include "platform/core/types.h"

class QWidget;
class TCommandEnabler;
class TDC;
class TScroller;

class TWindow {
  public:
    explicit TWindow(TWindow* parent, std::string title = {});
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // Makes the widget (and those of the children), then runs SetupWindow.
    virtual void Create();
    // Ends the window: for a top-level window, hides it; dialogs end their modal loop.
    virtual void Destroy(int retVal = 0);
    // Asks the children in creation order; the first refusal ends the question.
    virtual bool CanClose();
    // The handler of command `id`: this class's table first, then its base's.
    virtual TCommandHandler Find(unsigned id);
    // Says what a menu shows of command `id` before it is seen (whether it is checked); the
    // default says nothing.
    virtual void EvCommandEnable(TCommandEnabler& commandEnabler);
    // Files dropped on the frame whose client this is, when the frame takes them
    // (TFrameWindow::DragAcceptFiles); the default does nothing with them.
    virtual void EvDropFiles(const std::vector<std::string>& files);

    HWND GetHandle() const;
    QWidget* Widget() const { return WindowWidget; }
    // The widget that stands for the window among its parent's: the scrolling view around the
    // sheet of a window with a scroller, else Widget() itself.
    QWidget* OuterWidget() const;
    TScroller* GetScroller() const { return Scroller.get(); }
    TWindow* Parent() const { return ParentWindow; }
    const std::vector<TWindow*>& Children() const { return ChildWindows; }

    int MessageBox(const std::string& text, const std::string& caption, unsigned type = MB_OK);
    void SetFocus();
    bool IsWindowEnabled() const;
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);

    // Runs the handler for `id` if this window (or its base classes) has one.
    bool DispatchCommand(unsigned id);

  protected:
    virtual void SetupWindow() {}
    virtual void Paint(TDC& dc, bool erase, const TRect& rect);

    // Subclasses that make their own widget build it here; the default is a plain paint surface.
    virtual std::unique_ptr<QWidget> CreateWidget(QWidget* parentWidget);
    // Binds a widget made by someone else (a dialog control) without owning it.
    void AttachWidget(QWidget* widget);
    void ReleaseWidget();
    // Shows the window's painting as a sheet in a scrolling view; given before Create.
    void SetScroller(std::unique_ptr<TScroller> scroller);

    std::string Title;

  private:
    friend class TWindowSurface;
    friend class TScroller;
    void AddChild(TWindow* child);
    void RemoveChild(TWindow* child);

    TWindow* ParentWindow;
    std::vector<TWindow*> ChildWindows;  // in creation order, not owned
    // Before the widgets, so that it outlives the view that paints through it.
    std::unique_ptr<TScroller> Scroller;
    std::unique_ptr<QWidget> OwnedWidget;
    QWidget* WindowWidget = nullptr;
};

// The framework window object of a handle, or null for a window that is not one of ours.
TWindow* GetWindowPtr(HWND handle);
