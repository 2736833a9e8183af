// The application object: its name, its resources, its main window and the message loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resource.h"

class TFrameWindow;

class TApplication {
  public:
    TApplication(std::string name, const ResourceSet& resources);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Calls InitMainWindow, creates and shows the main window, runs the message loop until the
    // main window has closed, then destroys it. Returns the exit code.
    int Run();
    // What Run does before its loop: InitMainWindow, then create and show the main window.
    // False when no main window was made.
    bool InitInstance();
    // Runs `action` from the message loop once the main window has been shown, so that what it
    // shows stands on the window; dropped with a main window that is never shown.
    void WhenMainWindowShown(std::function<void(TFrameWindow&)> action);
    // Runs `action` from the message loop once the main window's page (the frame, without one)
    // has first been painted, so that the first frame does not wait for it; dropped with a main
    // window that is never painted.
    void WhenMainWindowPainted(std::function<void(TFrameWindow&)> action);
    // Whether the user's session may end: asks the main window as closing it would. The session
    // manager's question at logging out comes here; a refusal cancels the logout.
    bool CanEndSession();

    const std::string& GetName() const { return Name; }
    const ResourceSet& Resources() const { return ResourceTable; }

    void SetMainWindow(std::unique_ptr<TFrameWindow> window);
    TFrameWindow* GetMainWindow() const { return MainWindow.get(); }

    // Copies string `id` into `buffer`, cut to fit `size` with its terminating zero; returns the
    // length copied (0 for a missing string).
    int LoadString(unsigned id, char* buffer, int size) const;
    std::string LoadString(unsigned id) const;

  protected:
    virtual void InitMainWindow() {}

  private:
    struct SessionWatch;
    // Actions waiting for a moment of the main window's, and whether it has come.
    struct WaitingActions {
        std::vector<std::function<void(TFrameWindow&)>> actions;
        bool due = false;
    };
    void Queue(WaitingActions& waiting, std::function<void(TFrameWindow&)> action);
    // Hands the waiting actions to the message loop, and what is queued later at once.
    void RunWhenDue(WaitingActions& waiting);

    std::string Name;
    ResourceSet ResourceTable;
    std::unique_ptr<TFrameWindow> MainWindow;
    WaitingActions Shown;
    WaitingActions Painted;
    std::unique_ptr<SessionWatch> Session;
};

// The one application object of the process, or null before it is made.
TApplication* GetApplicationObject();

// Looks a resource up in the application's resources; null when absent.
const DialogTemplate* FindDialogResource(int id);
const MenuTemplate* FindMenuResource(int id);
const IconEntry* FindIconResource(int id);
