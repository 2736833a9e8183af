// KorvelManuscriptDlg: the controls are made in the order the can-close check asks them, the
// fields are read with the distance reader in the default unit, and a field that cannot be read
// keeps the last value read.
#include "app/dialogs/manuscript_dialog.h"

#include <array>
#include <optional>
#include <string>

#include "app/dialogs/fit_question.h"
#include "app/dialogs/length_box.h"
#include "app/dialogs/spacing_refusal.h"
#include "layout/colour_validator.h"
#include "layout/fill_page.h"
#include "layout/ink_colour.h"
#include "layout/rastral_size.h"
#include "layout/stave_geometry.h"
#include "layout/staves_count.h"
#include "platform/core/translation.h"
#include "platform/core/validator.h"
#include "platform/ui/colour_dialog.h"
#include "resources/ids.h"
#include "units/distance_text.h"
#include "units/validator.h"

KorvelManuscriptDlg::KorvelManuscriptDlg(DesignWindow* parent, ManuscriptDesign* design,
                                         const PaperSize* pageSize, UnitCode defaultUnit)
    : TDialog(parent, DIALOG_DESIGN),
      Owner(parent),
      Result(design),
      Working(*design),
      PageSize(pageSize),
      DefaultUnit(defaultUnit) {
    // The can-close check asks the fields in this order, so the first refusing one is reported.
    LeftEdit = std::make_unique<TEdit>(this, IDC_MARGIN_LEFT, kBoxTextLength);
    RightEdit = std::make_unique<TEdit>(this, IDC_MARGIN_RIGHT, kBoxTextLength);
    TopEdit = std::make_unique<TEdit>(this, IDC_MARGIN_TOP, kBoxTextLength);
    BottomEdit = std::make_unique<TEdit>(this, IDC_MARGIN_BOTTOM, kBoxTextLength);
    BetweenLinesEdit = std::make_unique<TEdit>(this, IDC_BETWEEN_LINES, kBoxTextLength);
    BetweenStavesEdit = std::make_unique<TEdit>(this, IDC_BETWEEN_STAVES, kBoxTextLength);
    StavesEdit = std::make_unique<TEdit>(this, IDC_NUMBER_STAVES, kBoxTextLength);
    LineWidthEdit = std::make_unique<TEdit>(this, IDC_LINE_WIDTH, kBoxTextLength);
    StaffColourEdit = std::make_unique<TEdit>(this, IDC_STAFF_COLOUR, kBoxTextLength);
    MarkColourEdit = std::make_unique<TEdit>(this, IDC_MARK_COLOUR, kBoxTextLength);

    for (TEdit* edit : {LeftEdit.get(), RightEdit.get(), TopEdit.get(), BottomEdit.get(),
                        BetweenLinesEdit.get(), BetweenStavesEdit.get()}) {
        edit->SetValidator(std::make_unique<KorvelValidator>());
    }
    StavesEdit->SetValidator(std::make_unique<TRangeValidator>(kFewestStaves, kMostStavesInField));
    LineWidthEdit->SetValidator(std::make_unique<KorvelValidator>());
    StaffColourEdit->SetValidator(std::make_unique<ColourValidator>());
    MarkColourEdit->SetValidator(std::make_unique<ColourValidator>());

    TopToTopButton = std::make_unique<TRadioButton>(this, IDC_TOP_TO_TOP);
    BottomToTopButton = std::make_unique<TRadioButton>(this, IDC_BOTTOM_TO_TOP);
    FillStavesButton = std::make_unique<TButton>(this, IDC_FILL_STAVES);
    FillSpaceButton = std::make_unique<TButton>(this, IDC_FILL_SPACE);
    RastralList = std::make_unique<TComboBox>(this, IDC_RASTRAL);
    ChooseStaffColourButton = std::make_unique<TButton>(this, IDC_CHOOSE_STAFF_COLOUR);
    ChooseMarkColourButton = std::make_unique<TButton>(this, IDC_CHOOSE_MARK_COLOUR);
    RastralList->SetChangeHandler([this] { RastralChosen(); });
    BetweenLinesEdit->SetChangeHandler([this] { ShowRastral(); });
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
    StaffColourEdit.reset();
    MarkColourEdit.reset();
    TopToTopButton.reset();
    BottomToTopButton.reset();
    FillStavesButton.reset();
    FillSpaceButton.reset();
    RastralList.reset();
    ChooseStaffColourButton.reset();
    ChooseMarkColourButton.reset();
}

TCommandHandler KorvelManuscriptDlg::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<KorvelManuscriptDlg>, 5> kCommands{{
        {IDC_FILL_SPACE, &KorvelManuscriptDlg::CmFillSpace},
        {IDC_FILL_STAVES, &KorvelManuscriptDlg::CmFillStaves},
        {IDC_CHOOSE_STAFF_COLOUR, &KorvelManuscriptDlg::CmChooseStaffColour},
        {IDC_CHOOSE_MARK_COLOUR, &KorvelManuscriptDlg::CmChooseMarkColour},
        {IDHELP, &KorvelManuscriptDlg::CmHelp},
    }};
    return FindInTableOrBase<TDialog>(this, kCommands, id);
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
    StaffColourEdit->SetWindowText(FormatInkColour(Working.StaffColour));
    MarkColourEdit->SetWindowText(FormatInkColour(Working.MarkColour));
    // Each size with its staff's height, from the largest.
    for (int number = kLargestRastral; number <= kSmallestRastral; ++number) {
        RastralList->AddString(std::to_string(number) + ": " +
                               FormatDistance(*RastralStaffHeight(number), DefaultUnit));
    }
    ShowRastral();
    if (Working.AddStaffWidth == 1) {
        BottomToTopButton->Check();
    } else {
        TopToTopButton->Check();
    }
}

int KorvelManuscriptDlg::ReadControls() {
    ReadLengthBox(*LeftEdit, Working.MarginLeft, DefaultUnit);
    ReadLengthBox(*RightEdit, Working.MarginRight, DefaultUnit);
    ReadLengthBox(*TopEdit, Working.MarginTop, DefaultUnit);
    ReadLengthBox(*BottomEdit, Working.MarginBottom, DefaultUnit);
    ReadLengthBox(*BetweenLinesEdit, Working.BetweenLines, DefaultUnit);
    if (const std::optional<int> rastral = RastralInBox()) {
        Working.BetweenLines = *RastralLineSpacing(*rastral);
    }
    ReadLengthBox(*BetweenStavesEdit, Working.BetweenStaves, DefaultUnit);
    ReadStavesCount(BoxText(*StavesEdit), Working.NumberStaves);
    ReadLengthBox(*LineWidthEdit, Working.LineWidth, DefaultUnit);
    Working.AddStaffWidth = BottomToTopButton->IsChecked() ? 1 : 0;
    // The validators let only a colour through OK; a box left unreadable keeps its colour.
    Working.StaffColour = ParseInkColour(BoxText(*StaffColourEdit)).value_or(Working.StaffColour);
    Working.MarkColour = ParseInkColour(BoxText(*MarkColourEdit)).value_or(Working.MarkColour);
    return 1;
}

bool KorvelManuscriptDlg::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    ReadControls();
    // Systems closer than the room inside them would read as one: the space must grow.
    if (CheckSystemSpacing(Working) == SystemSpacing::SystemsMeet) {
        RefuseAt(*this, *BetweenStavesEdit, SystemsMeetMessage(Working, DefaultUnit));
        return false;
    }
    if (!DesignTakenOnPage(*this, *Owner, *PageSize, Working)) {
        return false;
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
    Help.ShowKeyword(GetHandle(), "manuscript design dialog");
}

// The colour dialog's captions.
constexpr char kStaffColourTitle[] = TRANSLATABLE("ManuscriptDesign", "Staff colour");
constexpr char kMarkColourTitle[] = TRANSLATABLE("ManuscriptDesign", "Mark colour");

void KorvelManuscriptDlg::CmChooseStaffColour() {
    ChooseColourInto(*StaffColourEdit, Working.StaffColour, kStaffColourTitle);
}

void KorvelManuscriptDlg::CmChooseMarkColour() {
    ChooseColourInto(*MarkColourEdit, Working.MarkColour, kMarkColourTitle);
}

// The box's text is what OK reads, so the choice goes there, in the text the box takes.
void KorvelManuscriptDlg::ChooseColourInto(TEdit& box, InkColour shown, const char* title) {
    const InkColour start = ParseInkColour(BoxText(box)).value_or(shown);
    if (const std::optional<std::uint32_t> chosen =
            ChooseColour(GetHandle(), start.Rgb, Translate("ManuscriptDesign", title))) {
        box.SetWindowText(FormatInkColour(InkColour{*chosen}));
    }
}

void KorvelManuscriptDlg::Destroy(int retVal) {
    Help.QuitIfUsed(GetHandle());
    TDialog::Destroy(retVal);
}

void KorvelManuscriptDlg::ShowDistance(TEdit& edit, Distance value) {
    edit.SetWindowText(FormatDistance(value, DefaultUnit));
}

void KorvelManuscriptDlg::ShowStaves() {
    StavesEdit->SetWindowText(StavesCountText(Working.NumberStaves));
}

// The rastral size whose line spacing the box shows: its exact spacing, or the text a choice of
// it puts there, which in inches is the spacing to a few micrometres.
std::optional<int> KorvelManuscriptDlg::RastralInBox() const {
    const std::string text = BoxText(*BetweenLinesEdit);
    Distance typed = 0;
    const bool read = ParseDistance(typed, text, DefaultUnit);
    for (int number = kLargestRastral; number <= kSmallestRastral; ++number) {
        const Distance spacing = *RastralLineSpacing(number);
        if ((read && typed == spacing) || text == FormatDistance(spacing, DefaultUnit)) {
            return number;
        }
    }
    return std::nullopt;
}

// The size shown follows the spacing as it is typed: none when it is no size's.
void KorvelManuscriptDlg::ShowRastral() {
    const std::optional<int> number = RastralInBox();
    RastralList->SetSelIndex(number ? *number - kLargestRastral : -1);
}

// A size fills in its line spacing, which OK takes exactly: the design keeps the length.
void KorvelManuscriptDlg::RastralChosen() {
    const std::optional<Distance> spacing =
        RastralLineSpacing(kLargestRastral + RastralList->GetSelIndex());
    if (spacing) {
        ShowDistance(*BetweenLinesEdit, *spacing);
    }
}
