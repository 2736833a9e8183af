// The frame's place, the page shown and the view: restored at start-up, kept at leaving.
#include "app/window_state.h"

#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/system.h"
#include "resources/program_paths.h"

void WindowState::Read(SettingsFile& settings) {
    ShownPaper = settings.ReadShownPaper();
    KeptPlacement = settings.ReadWindowPlacement();
    ShownView = settings.ReadPageView();
}

// The choice is kept in the window's own section; a file that cannot be written only loses the
// hint for the next start, which is not worth a message.
void WindowState::ChooseView(PageView view) {
    ShownView = view;
    SettingsFile(ProgramDirectory, kSettingsFileName).WritePageView(ShownView);
}

// Runs before the frame is first shown, so it opens where it was. A place on no screen there
// now (a monitor unplugged, a smaller display) gives the default place, at the size kept where
// the screen has room for it. The place as shown is noted once the window manager has had its
// say, to tell a change at leaving.
void WindowState::RestorePlacement(TFrameWindow* frame) {
    if (frame == nullptr) {
        return;
    }
    if (KeptPlacement) {
        const TRect& kept = KeptPlacement->rcNormalPosition;
        if (IsOnAScreen(kept)) {
            SetWindowPlacement(frame->GetHandle(), *KeptPlacement);
        } else {
            frame->PlaceAtDefault(kept.right - kept.left, kept.bottom - kept.top);
        }
    }
    GetApplicationObject()->WhenMainWindowShown([this](TFrameWindow& shown) {
        WindowPlacement placement;
        if (GetWindowPlacement(shown.GetHandle(), &placement)) {
            ShownPlacement = placement;
        }
    });
}

// Written only when they changed, both in one replacement of the settings file: into a file
// made for them where a save would make one, when there is none yet, with the design left
// unsaved. A file that cannot be written only loses the hints for the next start, which is not
// worth a message at leaving.
void WindowState::Keep(TFrameWindow* frame, const PaperSize& shown) {
    const std::optional<WindowPlacement> placement = ChangedPlacement(frame);
    const std::optional<PaperSize> paper = ChangedShownPaper(shown);
    if (!placement && !paper) {
        return;
    }
    SettingsFile settings(ProgramDirectory, kSettingsFileName);
    if (!settings.WriteWindowState(paper, placement)) {
        return;
    }
    if (placement) {
        KeptPlacement = placement;
    }
    if (paper) {
        ShownPaper = paper;
    }
}

// The page shown when it is not the one kept already.
std::optional<PaperSize> WindowState::ChangedShownPaper(const PaperSize& shown) const {
    if (ShownPaper == shown || shown.Width <= 0 || shown.Height <= 0) {
        return std::nullopt;
    }
    return shown;
}

// The frame's place when it moved or changed size since it was shown, and is not the one kept.
std::optional<WindowPlacement> WindowState::ChangedPlacement(TFrameWindow* frame) const {
    WindowPlacement placement;
    if (frame == nullptr || !ShownPlacement ||
        !GetWindowPlacement(frame->GetHandle(), &placement) || placement == *ShownPlacement ||
        placement == KeptPlacement) {
        return std::nullopt;
    }
    return placement;
}
