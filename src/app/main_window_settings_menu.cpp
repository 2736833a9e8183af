// KorvelMainWindow: the Settings menu (the design, the staff style, the page texts, saving them,
// the default unit and the screen's calibration), each choice kept through the save-and-confirm
// flow.
#include "app/main_window.h"

#include <string>

#include "app/dialogs/manuscript_dialog.h"
#include "app/dialogs/page_text_dialog.h"
#include "app/dialogs/screen_calibration_dialog.h"
#include "app/dialogs/staff_style_dialog.h"
#include "app/dialogs/units_dialog.h"
#include "platform/core/translation.h"
#include "platform/ui/screen_resolution.h"
#include "platform/ui/scroller.h"
#include "platform/ui/system.h"
#include "resources/ids.h"

namespace {

// The message of a calibration that could not be kept, in the user's language.
std::string CalibrationFailure() {
    return Translate("KorvelMainWindow",
                     "The screen's calibration could not be saved to \"%s\": %s");
}

}  // namespace

// The dialog gives the design back only on OK; the preview is drawn again either way.
void KorvelMainWindow::CmManuscriptDesign() {
    {
        KorvelManuscriptDlg dialog(this, Design.get(), PageSize.get(), DefaultUnit);
        dialog.Execute();
    }
    ShowDesignName();
    InvalidateRect(GetHandle(), nullptr, true);
}

// As the design dialog: the style is taken only on OK, the preview is drawn again either way.
// An OK that changed the design is kept as the last change of style.
void KorvelMainWindow::CmStaffStyle() {
    {
        const ManuscriptDesign before = *Design;
        DlgStaffStyle dialog(this, Design.get(), PageSize.get(), DefaultUnit,
                             LastStyleChange ? &*LastStyleChange : nullptr);
        if (dialog.Execute() == IDOK && *Design != before) {
            LastStyleChange = StyleChange{before, *Design};
        }
    }
    ShowDesignName();
    InvalidateRect(GetHandle(), nullptr, true);
}

// As the design dialog: the texts are taken only on OK, the preview is drawn again either way.
void KorvelMainWindow::CmPageText() {
    {
        DlgPageText dialog(this, Design.get(), PageSize.get(), DefaultUnit);
        dialog.Execute();
    }
    ShowDesignName();
    InvalidateRect(GetHandle(), nullptr, true);
}

void KorvelMainWindow::CmSaveSettings() {
    Saving.SaveDesign(*Design);
}

// The unit is written after Cancel too, unchanged; nothing is drawn differently.
void KorvelMainWindow::CmUnits() {
    {
        DlgUnits dialog(this, &DefaultUnit);
        dialog.Execute();
    }
    Saving.Save(Translate("KorvelMainWindow", "The default unit could not be saved to \"%s\": %s"),
                [this](SettingsFile& settings) { return settings.WriteUnits(DefaultUnit); });
}

// The calibration of the screen the dialog was on takes effect at once and is kept for the next
// start; one that cannot be saved is reported and stays in force for this run.
void KorvelMainWindow::CmCalibrateScreen() {
    std::string screen;
    double correction = 1;
    int ended = IDCANCEL;
    {
        DlgCalibrateScreen dialog(this, DefaultUnit);
        ended = dialog.Execute();
        screen = dialog.GetScreen();
        correction = dialog.GetCorrection();
    }
    if (screen.empty()) {
        return;
    }
    if (ended == IDOK) {
        SetScreenCorrection(screen, correction);
        Saving.Save(CalibrationFailure(), [&](SettingsFile& settings) {
            return settings.WriteScreenCalibration({screen, correction});
        });
    } else if (ended == IDC_CALIBRATION_RESET) {
        SetScreenCorrection(screen, 1.0);
        Saving.Save(CalibrationFailure(), [&](SettingsFile& settings) {
            return settings.RemoveScreenCalibration(screen);
        });
    } else {
        return;
    }
    // The sheet takes the screen's new true size at once, its margins even on both sides.
    GetScroller()->Layout();
    InvalidateRect(GetHandle(), nullptr, true);
}
