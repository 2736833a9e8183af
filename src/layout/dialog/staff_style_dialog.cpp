// KorvelStaffStyleDlg: the list of presets and the fields follow each other; a choice fills the
// fields, an edit shows the preset the fields now make, or Custom.
#include "layout/dialog/staff_style_dialog.h"

#include <span>
#include <string>

#include "layout/dialog/fit_question.h"
#include "layout/staves_count.h"
#include "layout/system_room.h"
#include "layout/system_validator.h"
#include "platform/core/translation.h"
#include "platform/core/validator.h"
#include "resources/ids.h"
#include "units/dialog/length_box.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

// Room for four staves with blanks around the "+": "9t + 9t + 9t + 9t".
constexpr unsigned kSystemTextLength = 24;
constexpr char kCustom[] = TRANSLATABLE("StaffStyle", "Custom");

}  // namespace

KorvelStaffStyleDlg::KorvelStaffStyleDlg(DesignWindow* parent, ManuscriptDesign* design,
                                         const PaperSize* pageSize, UnitCode defaultUnit)
    : TDialog(parent, DIALOG_STAFF_STYLE),
      Owner(parent),
      Result(design),
      Working(design->Style),
      PageSize(pageSize),
      DefaultUnit(defaultUnit) {
    PresetList = std::make_unique<TComboBox>(this, IDC_STYLE_PRESET);
    // The can-close check asks the fields in this order, so the first refusing one is reported.
    SystemEdit = std::make_unique<TEdit>(this, IDC_STYLE_SYSTEM, kSystemTextLength);
    SystemSpaceEdit = std::make_unique<TEdit>(this, IDC_STYLE_SYSTEM_SPACE, kBoxTextLength);
    BarsEdit = std::make_unique<TEdit>(this, IDC_STYLE_BARS, kBoxTextLength);
    SystemEdit->SetValidator(std::make_unique<SystemValidator>());
    SystemSpaceEdit->SetValidator(std::make_unique<KorvelValidator>());
    BarsEdit->SetValidator(std::make_unique<TRangeValidator>(0, kMostBars));

    constexpr std::array<int, 4> kJoinIds{IDC_JOIN_NONE, IDC_JOIN_LINE, IDC_JOIN_BRACE,
                                          IDC_JOIN_BRACKET};
    for (std::size_t join = 0; join < JoinButtons.size(); ++join) {
        JoinButtons[join] = std::make_unique<TRadioButton>(this, kJoinIds[join]);
    }

    PresetList->SetChangeHandler([this] { PresetChosen(); });
    for (TEdit* field : {SystemEdit.get(), SystemSpaceEdit.get(), BarsEdit.get()}) {
        field->SetChangeHandler([this] { FieldChanged(); });
    }
    for (const std::unique_ptr<TRadioButton>& button : JoinButtons) {
        button->SetChangeHandler([this] { FieldChanged(); });
    }
}

KorvelStaffStyleDlg::~KorvelStaffStyleDlg() {
    PresetList.reset();
    SystemEdit.reset();
    SystemSpaceEdit.reset();
    BarsEdit.reset();
    for (std::unique_ptr<TRadioButton>& button : JoinButtons) {
        button.reset();
    }
}

TCommandHandler KorvelStaffStyleDlg::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<KorvelStaffStyleDlg>, 1> kCommands{{
        {IDHELP, &KorvelStaffStyleDlg::CmHelp},
    }};
    if (TCommandHandler handler = FindInTable(this, kCommands, id)) {
        return handler;
    }
    return TDialog::Find(id);
}

void KorvelStaffStyleDlg::SetupWindow() {
    TDialog::SetupWindow();
    for (const StaffPreset& preset : StaffPresets()) {
        PresetList->AddString(Translate("StaffStyle", std::string(preset.name).c_str()));
    }
    PresetList->AddString(Translate("StaffStyle", kCustom));
    ShowStyle(Working);
    ShowPresetOf(Working);
}

bool KorvelStaffStyleDlg::ReadControls(StaffStyle& style) const {
    bool read = ParseSystem(style, BoxText(*SystemEdit));
    read = ParseDistance(style.SystemSpace, BoxText(*SystemSpaceEdit), DefaultUnit) && read;
    read = ReadCountField(BoxText(*BarsEdit), style.Bars, kMostBars) && read;
    for (std::size_t join = 0; join < JoinButtons.size(); ++join) {
        if (JoinButtons[join]->IsChecked()) {
            style.Join = static_cast<SystemJoin>(join);
        }
    }
    return read;
}

// Fills every field from `style`; the list is left to the caller.
void KorvelStaffStyleDlg::ShowStyle(const StaffStyle& style) {
    Filling = true;
    SystemEdit->SetWindowText(FormatSystem(style));
    SystemSpaceEdit->SetWindowText(FormatDistance(style.SystemSpace, DefaultUnit));
    BarsEdit->SetWindowText(std::to_string(style.Bars));
    JoinButtons.at(static_cast<std::size_t>(style.Join))->Check();
    Filling = false;
}

void KorvelStaffStyleDlg::ShowPresetOf(const StaffStyle& style) {
    const std::span<const StaffPreset> presets = StaffPresets();
    ManuscriptDesign design = *Result;
    design.Style = style;
    const StaffPreset* preset = PresetOf(design);
    PresetList->SetSelIndex(preset == nullptr ? static_cast<int>(presets.size())
                                              : static_cast<int>(preset - presets.data()));
}

// Custom keeps the fields as they stand, for the user to change.
void KorvelStaffStyleDlg::PresetChosen() {
    const std::span<const StaffPreset> presets = StaffPresets();
    const int chosen = PresetList->GetSelIndex();
    if (chosen >= 0 && chosen < static_cast<int>(presets.size())) {
        ShowStyle(PresetStyle(presets[static_cast<std::size_t>(chosen)], *Result));
    }
}

// A field half typed is no preset.
void KorvelStaffStyleDlg::FieldChanged() {
    if (Filling) {
        return;
    }
    StaffStyle shown = Working;
    if (ReadControls(shown)) {
        ShowPresetOf(shown);
    } else {
        PresetList->SetSelIndex(static_cast<int>(StaffPresets().size()));
    }
}

// The fields have passed their validators, so every one reads; a system that no longer fits
// the page is asked about as the design dialog asks.
bool KorvelStaffStyleDlg::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    ReadControls(Working);
    ManuscriptDesign design = WithStyle(*Result, Working, nullptr);
    if (!DesignTakenOnPage(*this, *Owner, *PageSize, design)) {
        return false;
    }
    *Result = design;
    return true;
}

void KorvelStaffStyleDlg::CmHelp() {
    Help.ShowKeyword(GetHandle(), "staff style");
}

void KorvelStaffStyleDlg::Destroy(int retVal) {
    Help.QuitIfUsed(GetHandle());
    TDialog::Destroy(retVal);
}
