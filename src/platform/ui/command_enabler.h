// What a window says about one of its menu commands before the menu is seen: whether the item
// shows a check mark, and which; and for an item whose text the window gives (a recent file),
// that text, or that the item is not shown at all.
#pragma once

#include <optional>
#include <string>

class TCommandEnabler {
  public:
    // `menuToBeShown`: asked as the item's menu is about to be shown, not after a command.
    explicit TCommandEnabler(unsigned id, bool menuToBeShown = false)
        : Id(id), MenuToBeShown(menuToBeShown) {}

    unsigned GetId() const { return Id; }
    // Whether the user is about to see the item, so that what is looked up for it (whether a
    // file is still there) is looked up only then.
    bool IsMenuToBeShown() const { return MenuToBeShown; }
    // The item is one that shows a check mark, checked or not.
    void SetCheck(bool checked) { Check = checked; }
    // Nothing when no window said: the item shows no check mark.
    std::optional<bool> GetCheck() const { return Check; }
    // The item shows `text` (its mnemonic marked by '&', as in a menu template).
    void SetText(std::string text) { Text = std::move(text); }
    // Nothing when no window said: the item keeps the text it has.
    const std::optional<std::string>& GetText() const { return Text; }
    // The item is left out of the menu, or shown again.
    void SetShown(bool shown) { Shown = shown; }
    // Nothing when no window said: the item is shown.
    std::optional<bool> GetShown() const { return Shown; }

  private:
    unsigned Id;
    bool MenuToBeShown;
    std::optional<bool> Check;
    std::optional<std::string> Text;
    std::optional<bool> Shown;
};
