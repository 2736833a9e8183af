// The resources' texts for the translators, in the order they stand in the resources.
#include "resource_texts_p.h"

#include <algorithm>
#include <string>

#include "program_identity.h"

namespace {

bool ShowsItsText(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        case ControlKind::AutoRadioButton:
        case ControlKind::LeftText:
        case ControlKind::RightText:
        case ControlKind::CentredText:
            return true;
        case ControlKind::Edit:
        case ControlKind::Icon:
        case ControlKind::BlackFrame:
        case ControlKind::ComboBox:
        case ControlKind::Drawing:
            return false;
    }
    return false;
}

class TextList {
  public:
    void Add(std::string_view text) {
        const ProgramIdentity& program = RunningProgram();
        if (text.empty() || text == program.displayName || text == "Version " + program.version ||
            std::find(Texts.begin(), Texts.end(), text) != Texts.end()) {
            return;
        }
        Texts.push_back(text);
    }
    std::vector<std::string_view> Texts;
};

}  // namespace

std::vector<std::string_view> TranslatableTexts(const ResourceSet& resources) {
    TextList list;
    for (const MenuTemplate& menu : resources.menus) {
        for (const PopupTemplate& popup : menu.popups) {
            list.Add(popup.text);
            for (const MenuItemTemplate& item : popup.items) {
                list.Add(item.text);
            }
        }
    }
    for (const DialogTemplate& dialog : resources.dialogs) {
        list.Add(dialog.caption);
        for (const ControlTemplate& control : dialog.controls) {
            if (ShowsItsText(control.kind)) {
                list.Add(control.text);
            }
        }
    }
    for (const StringEntry& entry : resources.strings) {
        list.Add(entry.text);
    }
    return list.Texts;
}
