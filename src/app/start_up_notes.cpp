// The notes on stored designs read otherwise than written and on the system's paper.
#include "app/start_up_notes.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "layout/clef_message.h"
#include "platform/core/shown_text.h"
#include "platform/core/translation.h"
#include "platform/draw/printer_settings.h"
#include "resources/messages.h"

namespace {

// The keys, each once, in the order read.
std::string KeyList(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys) {
        list += (list.empty() ? "" : ", ") + key;
    }
    return list;
}

void AddOnce(std::vector<std::string>& keys, const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        keys.push_back(key);
    }
}

}  // namespace

void AddSentence(std::string& text, const std::string& more) {
    if (!more.empty()) {
        text += (text.empty() ? "" : " ") + more;
    }
}

std::string StoredValuesNote(const SettingsFile& settings) {
    using Kind = SettingsFile::StoredValueNote::Kind;
    const std::vector<std::string>& styleKeys = settings.UnreadableStyleKeys();
    std::vector<std::string> outOfRange;
    std::vector<std::string> unreadable;
    for (const SettingsFile::StoredValueNote& note : settings.NotTakenAsWritten()) {
        if (note.kind == Kind::OutOfRange) {
            AddOnce(outOfRange, note.key);
        } else if (note.kind == Kind::Unreadable &&
                   std::find(styleKeys.begin(), styleKeys.end(), note.key) == styleKeys.end()) {
            AddOnce(unreadable, note.key);
        }
    }
    std::string text;
    if (!unreadable.empty()) {
        text = FilledMessage(Translate("StartUpNotes",
                                       "Stored values that could not be read are drawn at their "
                                       "defaults: %s."),
                             {KeyList(unreadable)});
    }
    if (!outOfRange.empty()) {
        AddSentence(text, FilledMessage(Translate("StartUpNotes",
                                                  "Stored values outside what the dialogs accept "
                                                  "are drawn at the nearest they accept: %s."),
                                        {KeyList(outOfRange)}));
    }
    return text;
}

std::string UnknownSystemPaperNote() {
    const std::optional<UnknownSystemPaper> unknown = FindUnknownSystemPaper();
    if (!unknown) {
        return {};
    }
    return FilledMessage(Translate("StartUpNotes",
                                   "The system's paper \"%s\" (%s) names no paper: the page is "
                                   "%s."),
                         {EscapeControlBytes(unknown->name), EscapeControlBytes(unknown->source),
                          LocaleDefaultPaperName()});
}

// The staff style's notes first, then the other values', in the order the start has always said
// them.
std::string StoredDesignNote(const SettingsFile& settings, const ManuscriptDesign& design) {
    std::string note;
    if (settings.StyleUnreadable()) {
        note = Translate("KorvelMainWindow",
                         "The stored staff style could not be read: the single five-line "
                         "stave is used.");
    } else if (!settings.UnreadableStyleKeys().empty()) {
        note = Translate("KorvelMainWindow",
                         "Part of the stored staff style could not be read: the default is "
                         "used there.");
    }
    if (settings.SpacingCorrected()) {
        AddSentence(note, Translate("KorvelMainWindow",
                                    "The stored staff style let staves run into one another: they "
                                    "are drawn at the nearest spacing that keeps them apart."));
    }
    // Stored clefs without the music font are left out of the page.
    for (const std::string& more : {StoredValuesNote(settings), ClefsLeftOutNote(design.Style)}) {
        AddSentence(note, more);
    }
    return note;
}
