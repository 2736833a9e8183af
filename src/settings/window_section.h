// The window's own section "Window" of the settings file: the page last shown, its view and the
// window's place, none of them part of the design.
#pragma once

#include <optional>

#include "layout/design.h"
#include "platform/core/types.h"
#include "settings/layered_profile.h"
#include "settings/settings_section.h"

// How the main window shows the page: at its true size, or the whole sheet fitted into the
// window.
enum class PageView { TrueSize, WholePage };

class WindowSection {
  public:
    // A view of the section in `profile`, which must outlive it.
    explicit WindowSection(const LayeredProfile& profile);

    // The page shown, after orientation, in micrometres; nothing when either side is missing,
    // unreadable or not positive.
    std::optional<PaperSize> ReadShownPaper() const;
    // The window's place: nothing when a key is missing or unreadable, or the size is not one of
    // a window (1 to 65535 pixels each way, corners within a million pixels of the origin).
    std::optional<WindowPlacement> ReadPlacement() const;
    // Stores what is given of the window's place and the page shown, in one replacement of the
    // file; true, writing nothing, when neither is given.
    bool WriteState(const std::optional<PaperSize>& paper,
                    const std::optional<WindowPlacement>& placement) const;
    // True size when no view is stored or the text names none.
    PageView ReadPageView() const;
    bool WritePageView(PageView view) const;

  private:
    SettingsSection Section;
};
