// A validator's message in a message box over the window the user is in.
#include "validator_message_p.h"

#include "application.h"
#include "frame_window.h"
#include "message_box_p.h"
#include "system.h"
#include "window.h"

void ShowValidatorMessage(const std::string& text) {
    const TApplication* app = GetApplicationObject();
    const std::string caption = app != nullptr ? app->GetName() : std::string();
    const TWindow* mainWindow = app != nullptr ? app->GetMainWindow() : nullptr;
    const HWND mainHandle = mainWindow != nullptr ? mainWindow->GetHandle() : nullptr;
    const TWindow* owner =
        mainHandle != nullptr ? GetWindowPtr(GetLastActivePopup(mainHandle)) : nullptr;
    if (owner != nullptr) {
        MessageBox(owner->GetHandle(), text, caption, MB_ICONEXCLAMATION);
    } else {
        MessageBox(nullptr, text, caption, MB_TASKMODAL | MB_ICONEXCLAMATION);
    }
}
