// The lines korvel-export writes for a stored design read otherwise than written.
#include "export/stored_value_notes.h"

#include "export/export_text.h"
#include "platform/core/shown_text.h"

std::vector<std::string> StoredValueNotes(const SettingsFile& settings) {
    using Kind = SettingsFile::StoredValueNote::Kind;
    std::vector<std::string> lines;
    if (settings.StyleUnreadable()) {
        lines.push_back(ExportText(TRANSLATABLE("korvel-export",
                                                "the stored staff style (System) could not be "
                                                "read: the single five-line stave is used")));
    }
    for (const SettingsFile::StoredValueNote& note : settings.NotTakenAsWritten()) {
        if (note.kind == Kind::Unreadable && note.key != "System") {
            lines.push_back(
                ExportText(TRANSLATABLE("korvel-export",
                                        "the stored %1 could not be read: its default is used"),
                           {note.key}));
        } else if (note.kind == Kind::OutOfRange) {
            lines.push_back(ExportText(
                TRANSLATABLE("korvel-export",
                             "the stored %1 \"%2\" is outside what the dialogs accept: %3 is used"),
                {note.key, EscapeControlBytes(note.stored), note.used}));
        }
    }
    // Said once, however many of its lengths were moved.
    if (settings.SpacingCorrected()) {
        lines.push_back(
            ExportText(TRANSLATABLE("korvel-export",
                                    "the stored staff style lets staves run into one another: they "
                                    "are drawn at the nearest spacing that keeps them apart")));
    }
    return lines;
}
