// The Staff Style dialog: chooses the design's system from the presets or field by field, and
// gives it to the design on OK, keeping every length the user set that the new style does not
// need changed.
#pragma once

#include <array>
#include <memory>

#include "app/dialogs/design_window.h"
#include "layout/design.h"
#include "layout/staff_style.h"
#include "layout/system_room.h"
#include "platform/help/window_help.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/radio_button.h"
#include "resources/program_paths.h"
#include "units/distance.h"

class DlgStaffStyle : public TDialog {
  public:
    // `lastChange`, when there is one, is the change the last OK of this dialog made: choosing
    // the style it came from gives the design back as it was before it.
    DlgStaffStyle(DesignWindow* parent, ManuscriptDesign* design, const PaperSize* pageSize,
                  UnitCode defaultUnit, const StyleChange* lastChange = nullptr);
    ~DlgStaffStyle() override;

    void Destroy(int retVal = IDCANCEL) override;
    TCommandHandler Find(unsigned id) override;
    bool CanClose() override;

    void CmHelp();

  protected:
    void SetupWindow() override;

  private:
    // Reads the fields into `style`; false when one of them cannot be read.
    bool ReadControls(StaffStyle& style) const;
    void ShowStyle(const StaffStyle& style);
    void ShowPresetOf(const StaffStyle& style);
    // The design with `style`, as the presets are measured against.
    ManuscriptDesign WithShownStyle(const StaffStyle& style) const;
    void PresetChosen();
    void FieldChanged();
    void SystemChanged();

    DesignWindow* Owner;
    ManuscriptDesign* Result;
    StaffStyle Working;
    const PaperSize* PageSize;
    std::unique_ptr<TComboBox> PresetList;
    std::unique_ptr<TEdit> SystemEdit;
    std::unique_ptr<TEdit> SystemSpaceEdit;
    std::unique_ptr<TEdit> BarsEdit;
    std::unique_ptr<TEdit> TabSpacingEdit;
    // In the order of SystemJoin.
    std::array<std::unique_ptr<TRadioButton>, 4> JoinButtons;
    // In the order of BarLineSpan.
    std::unique_ptr<TComboBox> BarLineList;
    // Each stave's clef, top to bottom, in the order of Clef; where the clefs are drawn.
    std::array<std::unique_ptr<TComboBox>, kMostStavesInSystem> ClefLists;
    std::unique_ptr<TComboBox> ClefsOnList;
    const StyleChange* LastChange;
    // While the dialog fills the fields itself, their changes are not the user's edits.
    bool Filling = false;
    WindowHelp Help{HelpFilePath};
    UnitCode DefaultUnit;
};
