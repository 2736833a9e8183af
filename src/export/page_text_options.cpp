// Each page text option sets its own part of the design; a title given alone is printed on every
// page, as the dialog's title box does when it is first switched on.
#include "export/page_text_options.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "export/design_options.h"
#include "export/export_text.h"
#include "export/style_words.h"
#include "layout/page_text_words.h"

namespace {

template <typename Enum>
bool ReadWord(const DesignEdit& edit, std::optional<Enum> (*named)(std::string_view),
              const std::vector<std::string>& words, Enum& field, std::string& error) {
    const std::optional<Enum> read = named(edit.text);
    if (!read) {
        error = edit.option + " \"" + edit.text +
                "\": " + ExportText(TRANSLATABLE("korvel-export", "give %1"), {OneOf(words)});
        return false;
    }
    field = *read;
    return true;
}

}  // namespace

bool IsPageTextOption(std::string_view option) {
    return std::find(kPageTextOptions.begin(), kPageTextOptions.end(), option) !=
           kPageTextOptions.end();
}

bool ApplyPageTextEdit(const DesignEdit& edit, UnitCode unit, ManuscriptDesign& design,
                       std::string& error) {
    PageText& text = design.Text;
    if (edit.option == "--title") {
        text.Title = edit.text;
        if (text.TitleOn == TitlePlace::None)
            text.TitleOn = TitlePlace::EveryPage;
        return true;
    }
    if (edit.option == "--title-on")
        return ReadWord(edit, TitlePlaceNamed, TitlePlaceWords(), text.TitleOn, error);
    if (edit.option == "--name-date") {
        text.NameAndDate = true;
        return true;
    }
    if (edit.option == "--lyrics")
        return ReadWord(edit, LyricPlaceNamed, LyricPlaceWords(), text.Lyrics, error);
    if (edit.option == "--lyric-distance")
        return ReadLength(edit.option, edit.text, unit, text.LyricDistance, error);
    if (edit.option == "--footer") {
        text.Footer = edit.text;
        return true;
    }
    // IsPageTextOption lets no other name through.
    assert(edit.option == "--page-numbers" && "a page text option applied nowhere");
    return ReadWord(edit, PageNumberingNamed, PageNumberingWords(), text.Numbers, error);
}
