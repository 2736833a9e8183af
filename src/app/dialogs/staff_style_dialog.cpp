// DlgStaffStyle: the list of presets and the fields follow each other; a choice fills the
// fields, an edit shows the preset the fields now make, or Custom. OK refuses staves that run
// into one another and offers to fill the page with a style that overruns it.
#include "app/dialogs/staff_style_dialog.h"

#include <algorithm>
#include <span>
#include <string>

#include "app/dialogs/fit_question.h"
#include "app/dialogs/length_box.h"
#include "app/dialogs/spacing_refusal.h"
#include "layout/bars_validator.h"
#include "layout/clef_message.h"
#include "layout/stave_geometry.h"
#include "layout/staves_count.h"
#include "layout/system_validator.h"
#include "layout/tab_spacing_validator.h"
#include "platform/core/string_table.h"
#include "platform/core/translation.h"
#include "platform/core/validator.h"
#include "resources/ids.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

// Room for four staves with blanks around the "+": "9t + 9t + 9t + 9t".
constexpr unsigned kSystemTextLength = 24;
constexpr char kCustom[] = TRANSLATABLE("StaffStyle", "Custom");
// The bar lines' choices, in the order of BarLineSpan.
constexpr const char* kBarLineNames[] = {
    TRANSLATABLE("StaffStyle", "As the join sets them"),
    TRANSLATABLE("StaffStyle", "Through the system"),
    TRANSLATABLE("StaffStyle", "Each stave on its own"),
    TRANSLATABLE("StaffStyle", "Between the staves only"),
};

// The clefs' choices, in the order of Clef.
constexpr const char* kClefNames[] = {
    TRANSLATABLE("StaffStyle", "No clef"),       TRANSLATABLE("StaffStyle", "Treble"),
    TRANSLATABLE("StaffStyle", "Bass"),          TRANSLATABLE("StaffStyle", "Alto"),
    TRANSLATABLE("StaffStyle", "Tenor"),         TRANSLATABLE("StaffStyle", "Treble, 8 below"),
    TRANSLATABLE("StaffStyle", "Bass, 8 below"), TRANSLATABLE("StaffStyle", "Percussion"),
};
// Where the clefs are drawn: every system, or the first of each page.
constexpr const char* kClefsOnNames[] = {
    TRANSLATABLE("StaffStyle", "Every system"),
    TRANSLATABLE("StaffStyle", "The first system of each page"),
};

// A field whose refused keystroke says why, so that nothing typed vanishes without a word.
void ReportRefusals(TEdit& field, std::unique_ptr<TValidator> validator) {
    validator->SetReportsRefusedInput(true);
    field.SetValidator(std::move(validator));
}

}  // namespace

DlgStaffStyle::DlgStaffStyle(DesignWindow* parent, ManuscriptDesign* design,
                             const PaperSize* pageSize, UnitCode defaultUnit,
                             const StyleChange* lastChange)
    : TDialog(parent, DIALOG_STAFF_STYLE),
      Owner(parent),
      Result(design),
      Working(design->Style),
      PageSize(pageSize),
      LastChange(lastChange),
      DefaultUnit(defaultUnit) {
    PresetList = std::make_unique<TComboBox>(this, IDC_STYLE_PRESET);
    // The can-close check asks the fields in this order, so the first refusing one is reported.
    SystemEdit = std::make_unique<TEdit>(this, IDC_STYLE_SYSTEM, kSystemTextLength);
    SystemSpaceEdit = std::make_unique<TEdit>(this, IDC_STYLE_SYSTEM_SPACE, kBoxTextLength);
    BarsEdit = std::make_unique<TEdit>(this, IDC_STYLE_BARS, kBoxTextLength);
    TabSpacingEdit = std::make_unique<TEdit>(this, IDC_STYLE_TAB_SPACING, kBoxTextLength);
    ReportRefusals(*SystemEdit, std::make_unique<SystemValidator>());
    SystemSpaceEdit->SetValidator(std::make_unique<KorvelValidator>());
    ReportRefusals(*BarsEdit, std::make_unique<BarsValidator>());
    ReportRefusals(*TabSpacingEdit, std::make_unique<TabSpacingValidator>());

    constexpr std::array<int, 4> kJoinIds{IDC_JOIN_NONE, IDC_JOIN_LINE, IDC_JOIN_BRACE,
                                          IDC_JOIN_BRACKET};
    for (std::size_t join = 0; join < JoinButtons.size(); ++join) {
        JoinButtons[join] = std::make_unique<TRadioButton>(this, kJoinIds[join]);
    }
    BarLineList = std::make_unique<TComboBox>(this, IDC_STYLE_BAR_LINES);
    constexpr std::array<int, kMostStavesInSystem> kClefIds{IDC_STYLE_CLEF_1, IDC_STYLE_CLEF_2,
                                                            IDC_STYLE_CLEF_3, IDC_STYLE_CLEF_4};
    for (std::size_t stave = 0; stave < ClefLists.size(); ++stave) {
        ClefLists[stave] = std::make_unique<TComboBox>(this, kClefIds[stave]);
    }
    ClefsOnList = std::make_unique<TComboBox>(this, IDC_STYLE_CLEFS_ON);

    PresetList->SetChangeHandler([this] { PresetChosen(); });
    SystemEdit->SetChangeHandler([this] { SystemChanged(); });
    for (TEdit* field : {SystemSpaceEdit.get(), BarsEdit.get(), TabSpacingEdit.get()}) {
        field->SetChangeHandler([this] { FieldChanged(); });
    }
    for (const std::unique_ptr<TRadioButton>& button : JoinButtons) {
        button->SetChangeHandler([this] { FieldChanged(); });
    }
    BarLineList->SetChangeHandler([this] { FieldChanged(); });
    for (const std::unique_ptr<TComboBox>& list : ClefLists) {
        list->SetChangeHandler([this] { FieldChanged(); });
    }
    ClefsOnList->SetChangeHandler([this] { FieldChanged(); });
}

DlgStaffStyle::~DlgStaffStyle() {
    PresetList.reset();
    SystemEdit.reset();
    SystemSpaceEdit.reset();
    BarsEdit.reset();
    TabSpacingEdit.reset();
    for (std::unique_ptr<TRadioButton>& button : JoinButtons) {
        button.reset();
    }
    BarLineList.reset();
    for (std::unique_ptr<TComboBox>& list : ClefLists) {
        list.reset();
    }
    ClefsOnList.reset();
}

TCommandHandler DlgStaffStyle::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<DlgStaffStyle>, 1> kCommands{{
        {IDHELP, &DlgStaffStyle::CmHelp},
    }};
    return FindInTableOrBase<TDialog>(this, kCommands, id);
}

void DlgStaffStyle::SetupWindow() {
    TDialog::SetupWindow();
    for (const StaffPreset& preset : StaffPresets()) {
        PresetList->AddString(Translate("StaffStyle", std::string(preset.name).c_str()));
    }
    PresetList->AddString(Translate("StaffStyle", kCustom));
    for (const char* name : kBarLineNames) {
        BarLineList->AddString(Translate("StaffStyle", name));
    }
    for (const std::unique_ptr<TComboBox>& list : ClefLists) {
        for (const char* name : kClefNames) {
            list->AddString(Translate("StaffStyle", name));
        }
    }
    for (const char* name : kClefsOnNames) {
        ClefsOnList->AddString(Translate("StaffStyle", name));
    }
    ShowStyle(Working);
    ShowPresetOf(Working);
}

bool DlgStaffStyle::ReadControls(StaffStyle& style) const {
    bool read = ParseSystem(style, BoxText(*SystemEdit));
    read = ParseDistance(style.SystemSpace, BoxText(*SystemSpaceEdit), DefaultUnit) && read;
    read = ReadCountField(BoxText(*BarsEdit), style.Bars, kMostBars) && read;
    read = ParseTabSpacing(BoxText(*TabSpacingEdit), style.TabSpacing) && read;
    for (std::size_t join = 0; join < JoinButtons.size(); ++join) {
        if (JoinButtons[join]->IsChecked()) {
            style.Join = static_cast<SystemJoin>(join);
        }
    }
    if (const int span = BarLineList->GetSelIndex(); span >= 0) {
        style.BarLines = static_cast<BarLineSpan>(span);
    }
    // Each stave's clef as its list shows it; whether the stave can carry it is OK's to say.
    for (std::size_t stave = 0; stave < ClefLists.size(); ++stave) {
        if (const int clef = ClefLists[stave]->GetSelIndex(); clef >= 0) {
            style.Staves[stave].StartClef = static_cast<Clef>(clef);
        }
    }
    if (const int on = ClefsOnList->GetSelIndex(); on >= 0) {
        style.ClefsFirstOnly = on == 1;
    }
    return read;
}

// Fills every field from `style`; the list of presets is left to the caller.
void DlgStaffStyle::ShowStyle(const StaffStyle& style) {
    Filling = true;
    SystemEdit->SetWindowText(FormatSystem(style));
    SystemSpaceEdit->SetWindowText(FormatDistance(style.SystemSpace, DefaultUnit));
    BarsEdit->SetWindowText(std::to_string(style.Bars));
    TabSpacingEdit->SetWindowText(FormatTabSpacing(style.TabSpacing));
    JoinButtons.at(static_cast<std::size_t>(style.Join))->Check();
    BarLineList->SetSelIndex(static_cast<int>(style.BarLines));
    for (std::size_t stave = 0; stave < ClefLists.size(); ++stave) {
        ClefLists[stave]->SetSelIndex(static_cast<int>(style.Staves[stave].StartClef));
    }
    ClefsOnList->SetSelIndex(style.ClefsFirstOnly ? 1 : 0);
    Filling = false;
}

ManuscriptDesign DlgStaffStyle::WithShownStyle(const StaffStyle& style) const {
    ManuscriptDesign design = *Result;
    design.Style = style;
    return design;
}

void DlgStaffStyle::ShowPresetOf(const StaffStyle& style) {
    const std::span<const StaffPreset> presets = StaffPresets();
    const StaffPreset* preset = PresetOf(WithShownStyle(style));
    PresetList->SetSelIndex(preset == nullptr ? static_cast<int>(presets.size())
                                              : static_cast<int>(preset - presets.data()));
}

// The preset takes the place of the whole style, the parts no field shows (the staves a brace
// holds) too; the bars and tablature spacing shown are kept, as a preset keeps the design's.
// Custom keeps the fields as they stand, for the user to change.
void DlgStaffStyle::PresetChosen() {
    const std::span<const StaffPreset> presets = StaffPresets();
    const int chosen = PresetList->GetSelIndex();
    if (chosen >= 0 && chosen < static_cast<int>(presets.size())) {
        StaffStyle shown = Working;
        ReadControls(shown);
        Working = PresetStyle(presets[static_cast<std::size_t>(chosen)], WithShownStyle(shown));
        ShowStyle(Working);
    }
}

// A stave typed into one that cannot carry its clef (tablature, or fewer lines) loses the clef
// shown for it; a clef chosen for such a stave is OK's to refuse.
void DlgStaffStyle::SystemChanged() {
    if (!Filling) {
        StaffStyle shown = Working;
        if (ReadControls(shown)) {
            Filling = true;
            for (int stave = 0; stave < shown.StaveCount; ++stave) {
                if (StaveClefFit(shown.Staves[stave]) != ClefFit::Fits) {
                    ClefLists[static_cast<std::size_t>(stave)]->SetSelIndex(0);
                }
            }
            Filling = false;
        }
    }
    FieldChanged();
}

// A field half typed is no preset.
void DlgStaffStyle::FieldChanged() {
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

// The fields have passed their validators, so every one reads. The design keeps what the user
// set unless the style needs more room (or is the one the last change came from); staves that
// run into one another are refused; a style that overruns the page is offered as many systems
// as fit.
bool DlgStaffStyle::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    ReadControls(Working);
    if (!JoinFitsGroups(Working)) {
        RefuseAt(*this, *SystemEdit, LoadResourceString(IDS_GROUPS_JOIN));
        return false;
    }
    // The lists of staves beyond the system's are not the system's clefs.
    for (int stave = Working.StaveCount; stave < kMostStavesInSystem; ++stave) {
        Working.Staves[stave].StartClef = Clef::None;
    }
    int refusedStave = -1;
    if (const std::string refusal = ClefRefusal(Working, refusedStave); !refusal.empty()) {
        RefuseAt(*this, *ClefLists.at(static_cast<std::size_t>(std::max(refusedStave, 0))),
                 refusal);
        return false;
    }
    ManuscriptDesign design = WithStyle(*Result, Working, LastChange);
    if (CheckSystemSpacing(design) == SystemSpacing::StavesMeet) {
        RefuseAt(*this, *SystemSpaceEdit, StavesMeetMessage(design, DefaultUnit));
        return false;
    }
    if (!DesignTakenOrFilled(*this, *Owner, *PageSize, design)) {
        return false;
    }
    *Result = design;
    return true;
}

void DlgStaffStyle::CmHelp() {
    Help.ShowKeyword(GetHandle(), "staff style");
}

void DlgStaffStyle::Destroy(int retVal) {
    Help.QuitIfUsed(GetHandle());
    TDialog::Destroy(retVal);
}
