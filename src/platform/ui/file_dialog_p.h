// The file dialogs, through a handler that tests may replace so that they answer for the user.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "file_dialog.h"

struct FileDialogCall {
    OpenFileName request;
    bool save = false;  // a Save As dialog, else an Open one
};

using FileDialogHandler = std::function<std::optional<std::string>(const FileDialogCall&)>;
// Replaces the real dialogs (for tests); returns the previous handler. An empty handler restores
// the real ones.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
