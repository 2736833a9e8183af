// KorvelManuscriptDlg: the controls are made in the order the can-close check asks them, the
// fields are read with the distance reader in the default unit, and a field that cannot be read
// keeps the last value read.
#include "layout/manuscript_dialog.h"

#include <array>
#include <string>

#include "layout/fill_page.h"
#include "layout/staves_count.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/validator.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "resources/program_paths.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

// Each edit takes nine typed characters.
constexpr unsigned kTextLength = 10;
// The dialogs read up to this many characters of a box.
constexpr std::size_t kLongestText = 79;

std::string BoxText(const TEdit& edit) {
    return edit.GetWindowText().substr(0, kLongestText);
}

}  // namespace

KorvelManuscriptDlg::KorvelManuscriptDlg(DesignWindow* parent, ManuscriptDesign* design,
                                         const PaperSize* pageSize, UnitCode defaultUnit)
    : TDialog(parent, DIALOG_DESIGN),
      Owner(parent),
      Result(design),
      Working(*design),
      PageSize(pageSize),
      DefaultUnit(defaultUnit) {
    // The can-close check asks the fields in this order, so the first refusing one is reported.
    LeftEdit = std::make_unique<TEdit>(this, IDC_MARGIN_LEFT, kTextLength);
    RightEdit = std::make_unique<TEdit>(this, IDC_MARGIN_RIGHT, kTextLength);
    TopEdit = std::make_unique<TEdit>(this, IDC_MARGIN_TOP, kTextLength);
    BottomEdit = std::make_unique<TEdit>(this, IDC_MARGIN_BOTTOM, kTextLength);
    BetweenLinesEdit = std::make_unique<TEdit>(this, IDC_BETWEEN_LINES, kTextLength);
    BetweenStavesEdit = std::make_unique<TEdit>(this, IDC_BETWEEN_STAVES, kTextLength);
    StavesEdit = std::make_unique<TEdit>(this, IDC_NUMBER_STAVES, kTextLength);
    LineWidthEdit = std::make_unique<TEdit>(this, IDC_LINE_WIDTH, kTextLength);

    for (TEdit* edit : {LeftEdit.get(), RightEdit.get(), TopEdit.get(), BottomEdit.get(),
                        BetweenLinesEdit.get(), BetweenStavesEdit.get()}) {
        edit->SetValidator(std::make_unique<KorvelValidator>());
    }
    StavesEdit->SetValidator(std::make_unique<TRangeValidator>(kFewestStaves, kMostStavesInField));
    LineWidthEdit->SetValidator(std::make_unique<KorvelValidator>());

    TopToTopButton = std::make_unique<TRadioButton>(this, IDC_TOP_TO_TOP);
    BottomToTopButton = std::make_unique<TRadioButton>(this, IDC_BOTTOM_TO_TOP);
    FillStavesButton = std::make_unique<TButton>(this, IDC_FILL_STAVES);
    FillSpaceButton = std::make_unique<TButton>(this, IDC_FILL_SPACE);
    HelpUsed = 0;
}

// The controls go in the order they were made.
KorvelManuscriptDlg::~KorvelManuscriptDlg() {
    LeftEdit.reset();
    RightEdit.reset();
    TopEdit.reset();
    BottomEdit.reset();
    BetweenLinesEdit.reset();
    BetweenStavesEdit.reset();
    StavesEdit.reset();
    LineWidthEdit.reset();
    TopToTopButton.reset();
    BottomToTopButton.reset();
    FillStavesButton.reset();
    FillSpaceButton.reset();
}

TCommandHandler KorvelManuscriptDlg::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<KorvelManuscriptDlg>, 3> kCommands{{
        {IDC_FILL_SPACE, &KorvelManuscriptDlg::CmFillSpace},
        {IDC_FILL_STAVES, &KorvelManuscriptDlg::CmFillStaves},
        {IDHELP, &KorvelManuscriptDlg::CmHelp},
    }};
    if (TCommandHandler handler = FindInTable(this, kCommands, id)) {
        return handler;
    }
    return TDialog::Find(id);
}

void KorvelManuscriptDlg::SetupWindow() {
    TDialog::SetupWindow();
    ShowDistance(*LeftEdit, Working.MarginLeft);
    ShowDistance(*RightEdit, Working.MarginRight);
    ShowDistance(*TopEdit, Working.MarginTop);
    ShowDistance(*BottomEdit, Working.MarginBottom);
    ShowDistance(*BetweenLinesEdit, Working.BetweenLines);
    ShowDistance(*BetweenStavesEdit, Working.BetweenStaves);
    ShowStaves();
    ShowDistance(*LineWidthEdit, Working.LineWidth);
    if (Working.AddStaffWidth == 1) {
        BottomToTopButton->Check();
    } else {
        TopToTopButton->Check();
    }
}

int KorvelManuscriptDlg::ReadControls() {
    ParseDistance(Working.MarginLeft, BoxText(*LeftEdit), DefaultUnit);
    ParseDistance(Working.MarginRight, BoxText(*RightEdit), DefaultUnit);
    ParseDistance(Working.MarginTop, BoxText(*TopEdit), DefaultUnit);
    ParseDistance(Working.MarginBottom, BoxText(*BottomEdit), DefaultUnit);
    ParseDistance(Working.BetweenLines, BoxText(*BetweenLinesEdit), DefaultUnit);
    ParseDistance(Working.BetweenStaves, BoxText(*BetweenStavesEdit), DefaultUnit);
    ReadStavesCount(BoxText(*StavesEdit), Working.NumberStaves);
    ParseDistance(Working.LineWidth, BoxText(*LineWidthEdit), DefaultUnit);
    Working.AddStaffWidth = BottomToTopButton->IsChecked() ? 1 : 0;
    return 1;
}

bool KorvelManuscriptDlg::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    ReadControls();
    if (!Owner->DesignFitsPage(*PageSize, Working)) {
        const std::string question = LoadJoinedMessage(IDS_BELOW_MARGIN, IDS_BELOW_MARGIN_QUESTION);
        if (MessageBox(question, GetApplicationObject()->GetName(),
                       MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) {
            return false;
        }
    }
    *Result = Working;
    return true;
}

// Nothing to share leaves both fields as they stand.
void KorvelManuscriptDlg::CmFillSpace() {
    ReadControls();
    if (FillSpace(Working, *PageSize)) {
        ShowDistance(*BetweenStavesEdit, Working.BetweenStaves);
        ShowStaves();
    }
}

void KorvelManuscriptDlg::CmFillStaves() {
    ReadControls();
    if (FillStaves(Working, *PageSize)) {
        ShowStaves();
    }
}

void KorvelManuscriptDlg::CmHelp() {
    static constexpr char kKeyword[] = "manuscript design dialog";
    WinHelp(GetHandle(), HelpFilePath, HELP_KEY, reinterpret_cast<unsigned long>(kKeyword));
    HelpUsed = 1;
}

void KorvelManuscriptDlg::Destroy(int retVal) {
    if (HelpUsed == 1) {
        WinHelp(GetHandle(), HelpFilePath, HELP_QUIT, 0);
    }
    TDialog::Destroy(retVal);
}

void KorvelManuscriptDlg::ShowDistance(TEdit& edit, Distance value) {
    edit.SetWindowText(FormatDistance(value, DefaultUnit));
}

void KorvelManuscriptDlg::ShowStaves() {
    StavesEdit->SetWindowText(StavesCountText(Working.NumberStaves));
}
