// What a window says about one of its menu commands before the menu is seen: whether the item
// shows a check mark, and which.
#pragma once

#include <optional>

class TCommandEnabler {
  public:
    explicit TCommandEnabler(unsigned id) : Id(id) {}

    unsigned GetId() const { return Id; }
    // The item is one that shows a check mark, checked or not.
    void SetCheck(bool checked) { Check = checked; }
    // Nothing when no window said: the item shows no check mark.
    std::optional<bool> GetCheck() const { return Check; }

  private:
    unsigned Id;
    std::optional<bool> Check;
};
