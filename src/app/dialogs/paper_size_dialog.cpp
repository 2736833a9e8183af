// DlgPaperSize: both fields keep the template's "0 mm" until the user types; OK reads them in
// the default unit once their validators agree, Cancel writes nothing.
#include "app/dialogs/paper_size_dialog.h"

#include <array>
#include <string>

#include "app/dialogs/length_box.h"
#include "resources/ids.h"
#include "units/validator.h"

DlgPaperSize::DlgPaperSize(TWindow* parent, PaperEntry* paper, UnitCode defaultUnit)
    : TDialog(parent, DIALOG_PAPER_SIZE), Paper(paper), DefaultUnit(defaultUnit) {
    WidthEdit = std::make_unique<TEdit>(this, IDC_PAPER_WIDTH, kBoxTextLength);
    HeightEdit = std::make_unique<TEdit>(this, IDC_PAPER_HEIGHT, kBoxTextLength);
    WidthEdit->SetValidator(std::make_unique<KorvelValidator>());
    HeightEdit->SetValidator(std::make_unique<KorvelValidator>());
}

DlgPaperSize::~DlgPaperSize() {
    WidthEdit.reset();
    HeightEdit.reset();
}

TCommandHandler DlgPaperSize::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<DlgPaperSize>, 1> kCommands{{
        {IDHELP, &DlgPaperSize::CmHelp},
    }};
    return FindInTableOrBase<TDialog>(this, kCommands, id);
}

// The validators have agreed by the time the texts are read, so both read as lengths.
bool DlgPaperSize::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    ReadLengthBox(*WidthEdit, Paper->Width, DefaultUnit);
    ReadLengthBox(*HeightEdit, Paper->Height, DefaultUnit);
    return true;
}

void DlgPaperSize::CmHelp() {
    Help.ShowKeyword(GetHandle(), "unknown paper size");
}

void DlgPaperSize::Destroy(int retVal) {
    Help.QuitIfUsed(GetHandle());
    TDialog::Destroy(retVal);
}
