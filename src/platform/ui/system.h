// Window services the program calls by their classic names.
#pragma once

#include <string>

#include "platform/core/types.h"

// The pop-up window that `owner` activated last (a dialog or message box), else `owner` itself.
HWND GetLastActivePopup(HWND owner);
// Schedules a repaint of the whole window (no rectangle) or a part of it.
void InvalidateRect(HWND window, const TRect* rect, bool erase);
int GetWindowText(HWND window, char* buffer, int size);
// The window's inside, in its own pixels from its top left corner; empty for no window.
void GetClientRect(HWND window, TRect* rect);
void SetWindowText(HWND window, const std::string& text);

// The window's placement; false for a handle that names no window.
bool GetWindowPlacement(HWND window, WindowPlacement* placement);
// Places the window: its normal rectangle, then maximised when the placement says so; before
// the window is first shown, it is shown so. False for a handle that names no window.
bool SetWindowPlacement(HWND window, const WindowPlacement& placement);
// Whether a window with this normal rectangle can be seen and taken hold of on a screen there
// now: half of it at least lies in one screen's available area, the middle of its top edge too.
bool IsOnAScreen(const TRect& rect);
