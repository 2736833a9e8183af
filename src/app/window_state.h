// What the main window keeps for the next start beside the design: the frame's place, the page
// shown and the view, read from the settings file at start-up and written back where they changed.
#pragma once

#include <optional>

#include "layout/design.h"
#include "platform/core/types.h"
#include "settings/settings_file.h"

class TFrameWindow;

class WindowState {
  public:
    // Takes what the settings file holds of them.
    void Read(SettingsFile& settings);

    // The page shown when the program last ran: the first page is drawn on it until the
    // printer's own paper is known.
    const std::optional<PaperSize>& LastShownPaper() const { return ShownPaper; }
    PageView View() const { return ShownView; }

    // Shows the page in `view` from now on, and keeps the choice for the next start.
    void ChooseView(PageView view);
    // Puts `frame` where it was last time, when that place is on a screen there now.
    void RestorePlacement(TFrameWindow* frame);
    // Keeps the frame's place and `shown`, the page shown, where they changed.
    void Keep(TFrameWindow* frame, const PaperSize& shown);

  private:
    std::optional<PaperSize> ChangedShownPaper(const PaperSize& shown) const;
    std::optional<WindowPlacement> ChangedPlacement(TFrameWindow* frame) const;

    std::optional<PaperSize> ShownPaper;
    // The frame's place from the settings file, and as it was once shown.
    std::optional<WindowPlacement> KeptPlacement;
    std::optional<WindowPlacement> ShownPlacement;
    PageView ShownView = PageView::TrueSize;
};
