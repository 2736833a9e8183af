// The Unknown Paper Size dialog: asks for the width and height of a paper the printer's settings
// do not give, and writes them into the caller's paper entry on OK.
#pragma once

#include <cstdint>
#include <memory>

#include "layout/paper_table.h"
#include "platform/help/window_help.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "resources/program_paths.h"
#include "units/distance.h"

class DlgPaperSize : public TDialog {
  public:
    DlgPaperSize(TWindow* parent, PaperEntry* paper, UnitCode defaultUnit);
    ~DlgPaperSize() override;

    void Destroy(int retVal = IDCANCEL) override;
    TCommandHandler Find(unsigned id) override;
    bool CanClose() override;

    void CmHelp();

  private:
    std::unique_ptr<TEdit> WidthEdit;
    std::unique_ptr<TEdit> HeightEdit;
    PaperEntry* Paper;
    WindowHelp Help{HelpFilePath};
    UnitCode DefaultUnit;
};
