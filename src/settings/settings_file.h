// The settings file "korvel.ini" as the program uses it: one front over where the file lies
// (settings_location), the files read beneath one another (layered_profile) and the sections'
// layouts: the design and default unit in "Defaults" (defaults_section), the page last shown,
// its view and the window's place in "Window" (window_section), the screens' calibrations in
// "Screen" (screen_section), the print queues' corrections in "Printer Correction"
// (printer_correction_section).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/design.h"
#include "platform/core/profile_file.h"
#include "platform/core/types.h"
#include "settings/defaults_section.h"
#include "settings/design_file.h"
#include "settings/layered_profile.h"
#include "settings/printer_correction_section.h"
#include "settings/recent_designs_section.h"
#include "settings/screen_section.h"
#include "settings/settings_location.h"
#include "settings/settings_section.h"
#include "settings/window_section.h"
#include "units/unit_code.h"

// The settings file's name, beside the program or in the configuration folder.
inline constexpr char kSettingsFileName[] = "korvel.ini";

// Reads and writes one settings file through the profile functions; keeps no file open. The
// location is decided when the object is made: the file beside the program when it exists
// there, else the same name in the configuration folder, else the bare name.
//
// Unless the file beside the program is used, the system-wide file of the same name (in the
// first folder of XDG_CONFIG_DIRS that has one) lies beneath the user's own: each key the
// user's file lacks is read from it. It is never written; every write goes to the user's file.
//
// Without a settings file of the user's own and without a system-wide "Units", the default
// unit is the locale's: inches where LC_MEASUREMENT measures in inches, else millimetres. The
// first save of a design, which makes the user's file, keeps such a unit in it when it is not
// millimetres, so that the next run, which reads that file, shows the same unit.
//
// The file is read once, whole, at the first read (so a pipe gives every key, and a large file
// is not read once per key), and every read is served from that text. A file that is there but
// cannot be read gives the defaults, and Readable() and ReadError() say so and why; it is
// never taken for a missing one.
//
// Reading keeps a field's default wherever the stored text cannot be read: a value that does
// not begin with a number, a number that does not fit its 32-bit field, or a "Margins" text
// with fewer than four numbers (the fields after the last number read keep theirs). A value
// outside what the dialogs accept is read as the nearest one they accept: NumberStaves 1 to 500
// (a number of any size, never wrapped), Bars 0 to 64, and no length below 0. AddStaffWidth
// (before it becomes 0 or 1) and Units take the low 16 bits of the stored number, as the
// classic 16-bit profile integer does. What is read otherwise than stored is listed by
// NotTakenAsWritten(), and a save writes it back as it stood unless the user changed it.
//
// A design is saved in one replacement of the file, so it is never half saved. Every write
// returns false when the file could not be written, and leaves it as it was; GetFileName() and
// LastWriteError() then say which file and why, for the message the user is shown. A file that
// is there but cannot be read is not written over unless ReplaceUnreadable() was called.
class SettingsFile {
  public:
    using StoredValueNote = ::StoredValueNote;

    SettingsFile(const std::string& directory, const std::string& fileName);
    // The file at `fileName` itself, wherever it lies and whether or not it exists: a settings
    // file, or a design file (design_file.h), whose design is then read from its own section.
    static SettingsFile AtPath(const std::string& fileName);
    // The design file at `fileName`: the design read from and written to its section "Design",
    // a file made by the first write opening with the line that tells its kind. No default unit
    // is kept in it.
    static SettingsFile DesignAt(const std::string& fileName);
    // What the file is, as a design file: one to open only when it is a design, one to save a
    // design over only when it is a design, missing or empty.
    DesignFileKind KindOfDesignFile() const;

    // Any section, its keys read and written one by one as the classic profile functions do;
    // the view lasts no longer than this object.
    SettingsSection Section(const std::string& name) const { return {Profile, name}; }

    // The design of section "Defaults". A design whose staves or systems would run into one
    // another is given the nearest spacing that keeps them apart (MakeSpacingSound); the file is
    // left as it is. What was read otherwise than stored is told by NotTakenAsWritten().
    void ReadDesign(ManuscriptDesign& design);
    // Writes the classic keys; the staff style's keys follow unless the style is the classic one
    // and the file holds none of them. Of these, the keys added after the first four (TabSpacing,
    // BarLines, BarLineWidth, Brace) are written each only when its value is not the default or
    // the file holds it already, so a file saved before them is saved as it always was. A key
    // whose stored text was not taken as written keeps that text, byte for byte, while the part
    // of the design it holds is as the file reads now: a save destroys nothing the user typed and
    // did not change. Where the system could not be read, the style's keys all keep their text
    // while the style is the one read.
    bool WriteDesign(const ManuscriptDesign& design);
    // After ReadDesign: every stored value read otherwise than written, in the order read, once
    // each way (a negative BetweenStaves made 0 and then moved apart is listed twice).
    const std::vector<StoredValueNote>& NotTakenAsWritten() const { return Reading.notes; }
    // After ReadDesign: whether the stored system ("System") could not be read, so that the whole
    // staff style, join, bars and spaces too, is the classic single stave.
    bool StyleUnreadable() const;
    // After ReadDesign: the staff style's keys the file holds whose values could not be read, in
    // the order they are read; each field kept its default. "System" alone when the system
    // could not be read, since then no other key is read.
    const std::vector<std::string>& UnreadableStyleKeys() const {
        return Reading.unreadableStyleKeys;
    }
    // After ReadDesign: whether the stored staves or systems ran into one another, so that the
    // design read has the nearest sound spacing in place of the stored one.
    bool SpacingCorrected() const;
    void ReadUnits(UnitCode* unit);
    bool WriteUnits(UnitCode unit);
    // The page the window showed when the program last ran, as shown (after orientation), in
    // micrometres; nothing when either side is missing, unreadable or not positive.
    std::optional<PaperSize> ReadShownPaper();
    // Stores the page shown, both sides in one replacement of the file; no part of the design.
    bool WriteShownPaper(const PaperSize& paper);
    // The main window's place when the program last ran: nothing when a key is missing or
    // unreadable, or the size is not one of a window (1 to 65535 pixels each way, corners within
    // a million pixels of the origin).
    std::optional<WindowPlacement> ReadWindowPlacement();
    // Stores the window's place, all keys in one replacement of the file.
    bool WriteWindowPlacement(const WindowPlacement& placement);
    // Stores what is given of the window's place and the page shown, in one replacement of the
    // file; true, writing nothing, when neither is given.
    bool WriteWindowState(const std::optional<PaperSize>& paper,
                          const std::optional<WindowPlacement>& placement);

    // The calibrations kept in the section "Screen", one a key; a value that is not a number, or
    // not one a calibration can have made, is left out.
    std::vector<ScreenCalibration> ReadScreenCalibrations();
    // Keeps the calibration of its screen, in place of any it had; never in "Defaults".
    bool WriteScreenCalibration(const ScreenCalibration& calibration);
    // Removes the calibration of `screen`, so that it draws at its own figure again.
    bool RemoveScreenCalibration(const std::string& screen);

    // The corrections kept in the section "Printer Correction", one a print queue; a value that
    // is not one a printer can plausibly need is left out.
    std::vector<QueueCorrection> ReadPrinterCorrections();
    // Keeps the correction of its queue, in place of any it had; never in "Defaults".
    bool WritePrinterCorrection(const QueueCorrection& entry);
    // Removes the correction of `queue`, so that its jobs are drawn as they are again.
    bool RemovePrinterCorrection(const std::string& queue);
    // The design files opened or saved last, the latest first (section "Recent Designs").
    std::vector<std::string> ReadRecentDesigns();
    // Keeps `list` (at most ten files) as the recent design files, in one replacement.
    bool WriteRecentDesigns(const std::vector<std::string>& list);

    // The view of the page chosen last, from the window's section; true size when none is
    // stored or the text names no view.
    PageView ReadPageView();
    bool WritePageView(PageView view);

    const std::string& GetFileName() const { return Profile.FileName(); }
    // Whether the first read may wait, up to the read's bound, on something other than the disk:
    // the file, or the system-wide one beneath it, is a FIFO, a device or a socket.
    bool MayWaitToBeRead() const;
    // Reads the file and the system-wide one now, so that every later read is served from
    // memory: for a file that may wait, read off the window thread.
    void ReadNow() const;
    // Whether the file is there; false too for one that is there but cannot be read.
    bool Exists() const { return Profile.Contents().state == ProfileFileState::Read; }
    // False when the file is there but could not be read; ReadError() says why.
    bool Readable() const;
    const std::string& ReadError() const;
    // The file that could not be read: the user's own, or the system-wide one beneath it.
    const std::string& UnreadableFileName() const;

    // The writes that follow put a new file in place of one that cannot be read: what it holds
    // is lost, so only once the user has agreed.
    void ReplaceUnreadable() { Profile.ReplaceUnreadable(); }
    // Why the last write failed, in the system's words.
    std::string LastWriteError() const;
    // Whether the last write failed because the file there could not be read.
    bool LastWriteFoundUnreadable() const;

  private:
    explicit SettingsFile(SettingsLocation location) : Profile(std::move(location)) {}
    // The section the design is kept in: a design file's own, else "Defaults".
    const char* DesignSection() const;

    LayeredProfile Profile;
    // What the last ReadDesign read otherwise than the file holds it.
    DesignReading Reading;
};
