// The Page Text dialog: the title and where it is printed, the "Name" and "Date" lines, the lyric
// lines and their distance, the footer and the page numbers. OK refuses a text that cannot stand
// on its line and offers to fill the page when the texts leave the staves too little room.
#pragma once

#include <memory>

#include "app/dialogs/design_window.h"
#include "layout/design.h"
#include "layout/page_text_check.h"
#include "platform/help/window_help.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "resources/program_paths.h"
#include "units/distance.h"

class DlgPageText : public TDialog {
  public:
    DlgPageText(DesignWindow* parent, ManuscriptDesign* design, const PaperSize* pageSize,
                UnitCode defaultUnit);
    ~DlgPageText() override;

    void Destroy(int retVal = IDCANCEL) override;
    TCommandHandler Find(unsigned id) override;
    bool CanClose() override;

    void CmHelp();

  protected:
    void SetupWindow() override;

  private:
    // The fields read into `text`.
    void ReadControls(PageText& text) const;
    // The field where the user mends `problem`.
    TEdit& FieldOf(PageTextProblem problem) const;

    DesignWindow* Owner;
    ManuscriptDesign* Result;
    const PaperSize* PageSize;
    std::unique_ptr<TComboBox> TitlePlaceList;
    std::unique_ptr<TEdit> TitleEdit;
    std::unique_ptr<TComboBox> NameDateList;
    std::unique_ptr<TComboBox> LyricsList;
    std::unique_ptr<TEdit> LyricDistanceEdit;
    std::unique_ptr<TEdit> FooterEdit;
    std::unique_ptr<TComboBox> NumbersList;
    WindowHelp Help{HelpFilePath};
    UnitCode DefaultUnit;
};
