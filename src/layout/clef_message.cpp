#include "layout/clef_message.h"

#include "platform/draw/music_font.h"
#include "resources/ids.h"
#include "resources/messages.h"

std::string ClefRefusal(const StaffStyle& style, int& refusedStave) {
    refusedStave = FirstRefusedClef(style);
    if (refusedStave >= 0) {
        const StaveKind& stave = style.Staves[refusedStave];
        const std::string number = std::to_string(refusedStave + 1);
        if (StaveClefFit(stave) == ClefFit::OnTablature) {
            return LoadFilledMessage(IDS_CLEF_ON_TABLATURE, {number});
        }
        return LoadFilledMessage(IDS_CLEF_FEW_LINES, {number, std::to_string(stave.Lines)});
    }
    // Only the font file's presence is looked at: the font is opened when a clef is drawn.
    if (HasClefs(style) && !MusicFontInstalled()) {
        return LoadFilledMessage(IDS_MUSIC_FONT_MISSING, {kMusicFontName});
    }
    return {};
}

std::string ClefsLeftOutNote(const StaffStyle& style) {
    if (!HasClefs(style) || MusicFontInstalled()) {
        return {};
    }
    return LoadFilledMessage(IDS_MUSIC_FONT_MISSING_NOTE, {kMusicFontName});
}
