// DlgPaperSize: both fields keep the template's "0 mm" until the user types; OK reads them in
// the default unit once their validators agree, Cancel writes nothing.
#include "printing/paper_size_dialog.h"

#include <array>
#include <string>

#include "platform/help.h"
#include "resources/ids.h"
#include "resources/program_paths.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

constexpr int kWidthField = 101;
constexpr int kHeightField = 102;
// Each field takes nine typed characters.
constexpr unsigned kTextLength = 10;
// The dialogs read up to this many characters of a box.
constexpr std::size_t kLongestText = 79;

}  // namespace

DlgPaperSize::DlgPaperSize(TWindow* parent, PaperEntry* paper, UnitCode defaultUnit)
    : TDialog(parent, DIALOG_PAPER_SIZE), Paper(paper), DefaultUnit(defaultUnit) {
    WidthEdit = std::make_unique<TEdit>(this, kWidthField, kTextLength);
    HeightEdit = std::make_unique<TEdit>(this, kHeightField, kTextLength);
    WidthEdit->SetValidator(std::make_unique<KorvelValidator>());
    HeightEdit->SetValidator(std::make_unique<KorvelValidator>());
    HelpUsed = 0;
}

DlgPaperSize::~DlgPaperSize() {
    WidthEdit.reset();
    HeightEdit.reset();
}

TCommandHandler DlgPaperSize::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<DlgPaperSize>, 1> kCommands{{
        {IDHELP, &DlgPaperSize::CmHelp},
    }};
    if (TCommandHandler handler = FindInTable(this, kCommands, id)) {
        return handler;
    }
    return TDialog::Find(id);
}

// The validators have agreed by the time the texts are read, so both read as lengths.
bool DlgPaperSize::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    ParseDistance(Paper->Width, WidthEdit->GetWindowText().substr(0, kLongestText), DefaultUnit);
    ParseDistance(Paper->Height, HeightEdit->GetWindowText().substr(0, kLongestText), DefaultUnit);
    return true;
}

void DlgPaperSize::CmHelp() {
    static constexpr char kKeyword[] = "unknown paper size";
    WinHelp(GetHandle(), HelpFilePath, HELP_KEY, reinterpret_cast<unsigned long>(kKeyword));
    HelpUsed = 1;
}

void DlgPaperSize::Destroy(int retVal) {
    if (HelpUsed == 1) {
        WinHelp(GetHandle(), HelpFilePath, HELP_QUIT, 0);
    }
    TDialog::Destroy(retVal);
}
