// The settings file "korvel.ini": where it lies, the design and default unit stored in its
// section "Defaults", and the page last shown and its view, in the window's own section
// "Window".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layout/design.h"
#include "platform/core/profile.h"
#include "platform/core/profile_file.h"

// How the main window shows the page: at its true size, or the whole sheet fitted into the
// window.
enum class PageView { TrueSize, WholePage };

// The settings file's name, beside the program or in the configuration folder.
inline constexpr char kSettingsFileName[] = "korvel.ini";

// Reads and writes one settings file through the profile functions; keeps no file open. The
// location is decided when the object is made: the file beside the program when it exists
// there, else the same name in the configuration folder, else the bare name.
//
// The file is read once, whole, at the first read (so a pipe gives every key, and a large file
// is not read once per key), and every read is served from that text. A file that is there but
// cannot be read gives the defaults, and Readable() and ReadError() say so and why; it is
// never taken for a missing one.
//
// Reading keeps a field's default wherever the stored text cannot be read: a value that does
// not begin with a number, a number that does not fit its 32-bit field, or a "Margins" text
// with fewer than four numbers (the fields after the last number read keep theirs). Values
// outside the ranges the dialogs allow are kept as stored. The 16-bit fields (NumberStaves,
// AddStaffWidth before it becomes 0 or 1, Units) take the low 16 bits of the stored number, as
// the classic 16-bit profile integer does: 70000 reads as 4464, 32768 as -32768.
//
// A design is saved in one replacement of the file, so it is never half saved. Every write
// returns false when the file could not be written, and leaves it as it was; GetFileName() and
// LastWriteError() then say which file and why, for the message the user is shown. A file that
// is there but cannot be read is not written over unless ReplaceUnreadable() was called.
class SettingsFile {
  public:
    SettingsFile(const std::string& directory, const std::string& fileName);
    // The file at `fileName` itself, wherever it lies and whether or not it exists.
    static SettingsFile AtPath(const std::string& fileName);

    void SetSection(const std::string& section);

    void ReadInt(const std::string& key, std::int16_t* value, std::int16_t defaultValue) const;
    void ReadStyle(StaffStyle& style) const;
    void ReadLong(const std::string& key, std::int32_t* value, std::int32_t defaultValue) const;
    // The key's text, cut to `size` - 1 characters, or `defaultText`.
    void ReadString(const std::string& key, std::string& result, int size,
                    const std::string& defaultText) const;
    bool WriteInt(const std::string& key, std::int16_t value) const;
    bool WriteLong(const std::string& key, std::int32_t value) const;
    bool WriteString(const std::string& key, const std::string& text) const;

    void ReadDesign(ManuscriptDesign& design);
    bool WriteDesign(const ManuscriptDesign& design);
    void ReadUnits(UnitCode* unit);
    bool WriteUnits(UnitCode unit);
    // The page the window showed when the program last ran, as shown (after orientation), in
    // micrometres; nothing when either side is missing, unreadable or not positive.
    std::optional<PaperSize> ReadShownPaper();
    // Stores the page shown, both sides in one replacement of the file; no part of the design.
    bool WriteShownPaper(const PaperSize& paper);
    // The view of the page chosen last, from the window's section; true size when none is
    // stored or the text names no view.
    PageView ReadPageView();
    bool WritePageView(PageView view);

    const std::string& GetFileName() const { return FileName; }
    // Whether the file is there; false too for one that is there but cannot be read.
    bool Exists() const { return Contents().state == ProfileFileState::Read; }
    // False when the file is there but could not be read; ReadError() says why.
    bool Readable() const { return Contents().state != ProfileFileState::Unreadable; }
    const std::string& ReadError() const { return Contents().reason; }

    // The writes that follow put a new file in place of one that cannot be read: what it holds
    // is lost, so only once the user has agreed.
    void ReplaceUnreadable() { Unreadable = UnreadableProfile::Replace; }
    // Why the last write failed, in the system's words.
    std::string LastWriteError() const;
    // Whether the last write failed because the file there could not be read.
    bool LastWriteFoundUnreadable() const;

  private:
    SettingsFile() = default;
    // The file's text, read at the first call.
    const ProfileSnapshot& Contents() const;
    bool Write(const std::vector<ProfileEntry>& entries) const;

    std::string FileName;
    std::string Section;
    mutable std::optional<ProfileSnapshot> Snapshot;
    UnreadableProfile Unreadable = UnreadableProfile::Keep;
};

// Ends a non-empty path with a directory separator: '/' is added unless the path already ends
// in '/' or '\'. An empty path (no directory) stays empty, so a name appended to it stays bare.
void AppendBackslash(std::string& path);
