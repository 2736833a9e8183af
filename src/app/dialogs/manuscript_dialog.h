// The Manuscript Design dialog: edits a working copy of the design, fills the page by spacing or
// by number of staves, and gives the copy back on OK.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/dialogs/design_window.h"
#include "layout/design.h"
#include "platform/help/window_help.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/radio_button.h"
#include "resources/program_paths.h"
#include "units/distance.h"

class KorvelManuscriptDlg : public TDialog {
  public:
    KorvelManuscriptDlg(DesignWindow* parent, ManuscriptDesign* design, const PaperSize* pageSize,
                        UnitCode defaultUnit);
    ~KorvelManuscriptDlg() override;

    void Destroy(int retVal = IDCANCEL) override;
    TCommandHandler Find(unsigned id) override;
    bool CanClose() override;

    void CmFillSpace();
    void CmFillStaves();
    void CmHelp();
    void CmChooseStaffColour();
    void CmChooseMarkColour();

  protected:
    void SetupWindow() override;

  private:
    int ReadControls();
    void ShowDistance(TEdit& edit, Distance value);
    void ShowStaves();
    std::optional<int> RastralInBox() const;
    void ShowRastral();
    void RastralChosen();
    // Opens the colour dialog on the colour `box` holds, else `shown`, and puts the choice there.
    void ChooseColourInto(TEdit& box, InkColour shown, const char* title);

    DesignWindow* Owner;
    ManuscriptDesign* Result;
    ManuscriptDesign Working;
    const PaperSize* PageSize;
    std::unique_ptr<TEdit> LeftEdit;
    std::unique_ptr<TEdit> RightEdit;
    std::unique_ptr<TEdit> TopEdit;
    std::unique_ptr<TEdit> BottomEdit;
    std::unique_ptr<TEdit> BetweenLinesEdit;
    std::unique_ptr<TEdit> BetweenStavesEdit;
    std::unique_ptr<TEdit> LineWidthEdit;
    std::unique_ptr<TEdit> StavesEdit;
    std::unique_ptr<TRadioButton> TopToTopButton;
    std::unique_ptr<TRadioButton> BottomToTopButton;
    std::unique_ptr<TButton> FillStavesButton;
    std::unique_ptr<TButton> FillSpaceButton;
    std::unique_ptr<TComboBox> RastralList;
    std::unique_ptr<TEdit> StaffColourEdit;
    std::unique_ptr<TEdit> MarkColourEdit;
    std::unique_ptr<TButton> ChooseStaffColourButton;
    std::unique_ptr<TButton> ChooseMarkColourButton;
    WindowHelp Help{HelpFilePath};
    UnitCode DefaultUnit;
};
