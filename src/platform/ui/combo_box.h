// A drop-down list bound to a dialog control: the program adds the entries and sets the
// selection; the change handler hears of the entries the user chooses.
#pragma once

#include <string>
#include <vector>

#include "control.h"

class TComboBox : public TControl {
  public:
    TComboBox(TWindow* parent, int id);

    // Adds an entry at the end; returns its index. Entries added before the dialog is set up
    // are shown once it is.
    int AddString(const std::string& text);
    int GetCount() const { return static_cast<int>(Entries.size()); }
    // The selected entry's index, or -1 for none.
    int GetSelIndex() const;
    // Selects entry `index` (-1 for none) without telling the change handler, as the user's
    // choice would; returns the index, or -1 when there is no such entry.
    int SetSelIndex(int index);

    void Bind(QWidget* widget) override;

  private:
    std::vector<std::string> Entries;
    int Selected = -1;
};
