// The main frame: a title, a menu from a menu resource, an icon, and one client window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "window.h"

class QSize;

class TApplication;

class TFrameWindow : public TWindow {
  public:
    TFrameWindow(TWindow* parent, std::string title, std::unique_ptr<TWindow> client,
                 bool shrinkToClient = false);
    ~TFrameWindow() override;

    void Destroy(int retVal = 0) override;
    bool CanClose() override;
    TCommandHandler Find(unsigned id) override;

    void AssignMenu(int menuId);
    // Whether files dropped on the frame go to the client's EvDropFiles.
    void DragAcceptFiles(bool accept);
    // Hands files dropped on the frame to the client, when the frame takes them.
    void DropFiles(const std::vector<std::string>& files);
    void SetIcon(TApplication* app, int iconId);
    TWindow* GetClientWindow() const { return Client.get(); }

    // The framework's standard exit: closes the frame after its can-close query.
    void CmExit();
    // Closes the frame as the window manager would.
    bool CloseWindow();
    // Gives the frame `width` by `height` pixels where the screen has room for them, less where
    // it has not, centred in the screen's available area: where a window first opens.
    void PlaceAtDefault(int width, int height);

  protected:
    // Builds the menu and icon and creates the client inside the frame.
    void SetupWindow() override;
    std::unique_ptr<QWidget> CreateWidget(QWidget* parentWidget) override;

  private:
    static void PlaceAtDefault(QWidget& frame, QSize size);
    void BuildMenu();
    // Menu items come here first: the client's table, then the frame's.
    void RouteCommand(unsigned id);
    // Whether the items are asked about as a menu is about to be shown, or after a command.
    enum class MenuAsked { AfterCommand, ToBeShown };
    void UpdateMenuChecks(MenuAsked asked = MenuAsked::AfterCommand);

    std::unique_ptr<TWindow> Client;
    int MenuId = 0;
    int IconId = 0;
    bool Destroyed = false;
    bool AcceptsFiles = false;
    friend class TFrameWidget;
};
