// The section "Defaults" of the settings file: the design, its staff style and the default unit,
// each key in the text the file has always had.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "layout/design.h"
#include "platform/core/profile.h"
#include "settings/design_keys.h"
#include "settings/layered_profile.h"
#include "settings/settings_section.h"
#include "units/unit_code.h"

// A stored value of the design not taken as the file holds it.
struct StoredValueNote {
    enum class Kind {
        Unreadable,        // not a value of its key: the default is used
        OutOfRange,        // outside what the dialogs accept: the nearest value they accept
        SpacingCorrected,  // staves or systems ran into one another: the nearest sound spacing
    };
    std::string key;
    Kind kind;
    std::string stored;  // the key's text as the file holds it ("" where it holds none)
    std::string used;    // what is used in its place, as the file would hold it

    bool operator==(const StoredValueNote&) const = default;
};

// What a reading of the design read otherwise than the file holds it.
struct DesignReading {
    std::vector<StoredValueNote> notes;
    // The staff style's keys among the unreadable ones, in the order read.
    std::vector<std::string> unreadableStyleKeys;

    // Whether the system could not be read, so that the whole style is the classic one.
    bool StyleUnreadable() const;
};

class DefaultsSection {
  public:
    // A view of the section in `profile`, which must outlive it: "Defaults", or the section of
    // a design file, which holds the same keys but no default unit.
    explicit DefaultsSection(const LayeredProfile& profile, const char* section = kDefaultsSection);

    // The design as the section holds it now, made sound, and what of it was not taken as
    // written.
    DesignReading ReadDesign(ManuscriptDesign& design) const;
    // Stores the design in one replacement of the file.
    bool WriteDesign(const ManuscriptDesign& design) const;
    UnitCode ReadUnits() const;
    bool WriteUnits(UnitCode unit) const;

  private:
    // The staff style's keys; each missing or unreadable one keeps the classic value.
    void ReadStyle(StaffStyle& style, DesignReading& reading) const;
    // The page texts' keys; each missing or unreadable one keeps its part switched off.
    void ReadPageText(PageText& text, DesignReading& reading) const;
    // A key added after the first files were written, with whether its part is at its default.
    struct LaterKey {
        ProfileEntry entry;
        bool isDefault;
    };
    // Appends to `entries` each of `keys` that is not at its default or that the file holds.
    void AddSetOrHeld(std::span<const LaterKey> keys, std::vector<ProfileEntry>& entries) const;
    // Appends the page texts' keys to write: those switched on, and those the file holds.
    void AddPageTextEntries(const PageText& text, std::vector<ProfileEntry>& entries) const;
    // Leaves out of `entries` each key whose text the save keeps as it stands.
    void KeepTextNotTaken(const ManuscriptDesign& design, std::vector<ProfileEntry>& entries) const;
    // The unit when no file holds one: the locale's while the user has no file of their own.
    UnitCode DefaultUnit() const;

    const LayeredProfile& Profile;
    SettingsSection Section;
    // Whether the section is the settings file's, where the default unit is kept beside the
    // design.
    bool KeepsUnit;
};
