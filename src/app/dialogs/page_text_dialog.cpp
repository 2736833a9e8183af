// DlgPageText: every list is in the order of its enumeration, so an entry's index is its value.
// The texts are read whole, as typed, and measured on the page they will be printed on.
#include "app/dialogs/page_text_dialog.h"

#include <array>
#include <string>

#include "app/dialogs/fit_question.h"
#include "app/dialogs/length_box.h"
#include "app/dialogs/spacing_refusal.h"
#include "platform/core/translation.h"
#include "resources/ids.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

constexpr std::array<const char*, 3> kTitlePlaces{
    TRANSLATABLE("PageText", "None"),
    TRANSLATABLE("PageText", "On the first page"),
    TRANSLATABLE("PageText", "On every page"),
};
constexpr std::array<const char*, 2> kNameDate{
    TRANSLATABLE("PageText", "None"),
    TRANSLATABLE("PageText", "A Name and a Date line"),
};
constexpr std::array<const char*, 3> kLyricPlaces{
    TRANSLATABLE("PageText", "None"),
    TRANSLATABLE("PageText", "Under each stave"),
    TRANSLATABLE("PageText", "Under each system"),
};
constexpr std::array<const char*, 3> kNumberings{
    TRANSLATABLE("PageText", "None"),
    TRANSLATABLE("PageText", "The page's number: 3"),
    TRANSLATABLE("PageText", "Of the pages: 3 / 20"),
};

template <std::size_t N>
void Fill(TComboBox& list, const std::array<const char*, N>& entries, int selected) {
    for (const char* entry : entries) {
        list.AddString(Translate("PageText", entry));
    }
    list.SetSelIndex(selected);
}

template <typename Enum>
Enum Chosen(const TComboBox& list, Enum otherwise) {
    const int index = list.GetSelIndex();
    return index < 0 ? otherwise : static_cast<Enum>(index);
}

}  // namespace

DlgPageText::DlgPageText(DesignWindow* parent, ManuscriptDesign* design, const PaperSize* pageSize,
                         UnitCode defaultUnit)
    : TDialog(parent, DIALOG_PAGE_TEXT),
      Owner(parent),
      Result(design),
      PageSize(pageSize),
      DefaultUnit(defaultUnit) {
    // The can-close check asks the fields in this order, so the first refusing one is reported.
    TitlePlaceList = std::make_unique<TComboBox>(this, IDC_PAGE_TITLE_PLACE);
    TitleEdit = std::make_unique<TEdit>(this, IDC_PAGE_TITLE, kLongestPageText + 1);
    NameDateList = std::make_unique<TComboBox>(this, IDC_PAGE_NAME_DATE);
    LyricsList = std::make_unique<TComboBox>(this, IDC_PAGE_LYRICS);
    LyricDistanceEdit = std::make_unique<TEdit>(this, IDC_PAGE_LYRIC_DISTANCE, kBoxTextLength);
    LyricDistanceEdit->SetValidator(std::make_unique<KorvelValidator>());
    FooterEdit = std::make_unique<TEdit>(this, IDC_PAGE_FOOTER, kLongestPageText + 1);
    NumbersList = std::make_unique<TComboBox>(this, IDC_PAGE_NUMBERS);
}

DlgPageText::~DlgPageText() {
    TitlePlaceList.reset();
    TitleEdit.reset();
    NameDateList.reset();
    LyricsList.reset();
    LyricDistanceEdit.reset();
    FooterEdit.reset();
    NumbersList.reset();
}

TCommandHandler DlgPageText::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<DlgPageText>, 1> kCommands{{
        {IDHELP, &DlgPageText::CmHelp},
    }};
    return FindInTableOrBase<TDialog>(this, kCommands, id);
}

void DlgPageText::SetupWindow() {
    TDialog::SetupWindow();
    const PageText& text = Result->Text;
    Fill(*TitlePlaceList, kTitlePlaces, static_cast<int>(text.TitleOn));
    TitleEdit->SetWindowText(text.Title);
    Fill(*NameDateList, kNameDate, text.NameAndDate ? 1 : 0);
    Fill(*LyricsList, kLyricPlaces, static_cast<int>(text.Lyrics));
    LyricDistanceEdit->SetWindowText(FormatDistance(text.LyricDistance, DefaultUnit));
    FooterEdit->SetWindowText(text.Footer);
    Fill(*NumbersList, kNumberings, static_cast<int>(text.Numbers));
}

void DlgPageText::ReadControls(PageText& text) const {
    text.TitleOn = Chosen(*TitlePlaceList, text.TitleOn);
    text.Title = TitleEdit->GetWindowText();
    text.NameAndDate = NameDateList->GetSelIndex() == 1;
    text.Lyrics = Chosen(*LyricsList, text.Lyrics);
    ReadLengthBox(*LyricDistanceEdit, text.LyricDistance, DefaultUnit);
    text.Footer = FooterEdit->GetWindowText();
    text.Numbers = Chosen(*NumbersList, text.Numbers);
}

TEdit& DlgPageText::FieldOf(PageTextProblem problem) const {
    switch (problem) {
        case PageTextProblem::FooterControl:
        case PageTextProblem::FooterTooWide:
            return *FooterEdit;
        case PageTextProblem::LyricDistance:
        case PageTextProblem::LyricsMeetStaves:
            return *LyricDistanceEdit;
        default:
            return *TitleEdit;
    }
}

// The fields have passed their validators. A text that cannot be drawn is refused at its field;
// texts that leave too little room for the staves are offered as many systems as fit.
bool DlgPageText::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    ManuscriptDesign design = *Result;
    ReadControls(design.Text);
    const PageTextProblem problem = CheckPageText(design, *PageSize, 1);
    if (problem != PageTextProblem::None) {
        RefuseAt(*this, FieldOf(problem), PageTextMessage(problem));
        return false;
    }
    if (!DesignTakenOrFilled(*this, *Owner, *PageSize, design)) {
        return false;
    }
    *Result = design;
    return true;
}

void DlgPageText::CmHelp() {
    Help.ShowKeyword(GetHandle(), "page text");
}

void DlgPageText::Destroy(int retVal) {
    Help.QuitIfUsed(GetHandle());
    TDialog::Destroy(retVal);
}
