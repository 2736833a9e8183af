// The save-and-confirm flow of the window that edits the design: a save that would replace a
// settings file this program cannot read waits for the user's yes, a save that fails says why,
// and leaving with a design that differs from the saved one asks whether to save it first.
#pragma once

#include <functional>
#include <string>

#include "layout/design.h"
#include "settings/settings_file.h"

class TWindow;

class DesignSaving {
  public:
    // The questions and failures are shown over `window`.
    explicit DesignSaving(TWindow& window) : Window(window) {}

    // `design` is the one the settings file holds as far as the window knows: last read or
    // saved, or one the user chose not to save on leaving. Leaving with it asks nothing.
    void Settle(const ManuscriptDesign& design) { SettledDesign = design; }
    bool IsSettled(const ManuscriptDesign& design) const { return design == SettledDesign; }

    // Saves the design; true when it was saved, else the user was told why.
    bool SaveDesign(const ManuscriptDesign& design);
    // Saves through `write`: a file that is there but cannot be read is replaced only when the
    // user agrees, and a failure is reported. True when saved.
    // `failure` is the message for a save that fails, "%s" for the file and then the reason.
    bool Save(const std::string& failure, const std::function<bool(SettingsFile&)>& write);
    // The same through `write` on `file`: the settings file, or a design file.
    bool SaveTo(SettingsFile& file, const std::string& failure,
                const std::function<bool(SettingsFile&)>& write);
    // Whether the window may close with `design` in it, asking first when it is not settled.
    bool MayLeaveWith(const ManuscriptDesign& design);

  private:
    void ReportFailedSave(const std::string& failure, const SettingsFile& settings);

    TWindow& Window;
    ManuscriptDesign SettledDesign;
};
