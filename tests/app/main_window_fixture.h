// The real main window, made as the program makes it, in a temporary program folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/ui/frame_window.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

class MainWindowTest : public ::testing::Test {
  protected:
    // The program lies in <temp>/program/, its configuration folder is <temp>/config/korvel/.
    void StartProgram();
    void TearDown() override;

    TFrameWindow& Frame() const { return *App->GetMainWindow(); }
    KorvelMainWindow& Client() const {
        return *static_cast<KorvelMainWindow*>(Frame().GetClientWindow());
    }
    std::string ProgramFolder() const { return Folder.Path() + "program/"; }
    // Chooses the menu item with `id` as a user would.
    void ChooseMenuItem(unsigned id);

    TempFolder Folder;
    MessageBoxRecorder Messages;
    HelpRecorder Help;
    std::unique_ptr<KorvelApp> App;
};
