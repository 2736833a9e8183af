// The system's dialogs for choosing a file to open or a name to save under, as the classic
// GetOpenFileName and GetSaveFileName give them.
#pragma once

#include <optional>
#include <string>

#include "platform/core/types.h"

struct OpenFileName {
    HWND owner = nullptr;
    std::string title;
    // The kind of file offered, "Korvel designs (*.korvel)": its name and its patterns.
    std::string filter;
    // Added to a name typed without an ending, as "korvel" (no dot).
    std::string defaultExtension;
    // The file or folder the dialog starts in; empty for the current folder.
    std::string fileName;
};

// The file chosen to open, or nothing when the user cancelled.
std::optional<std::string> GetOpenFileName(const OpenFileName& request);
// The name chosen to save under (the dialog has asked before naming a file that is there), or
// nothing when the user cancelled.
std::optional<std::string> GetSaveFileName(const OpenFileName& request);
