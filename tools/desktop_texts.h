// The texts of the desktop entry and of the AppStream metainfo that translators translate, found
// in the files themselves, so that their English is written once, in packaging/.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The context the texts are translated in, beside the program's own.
inline constexpr char kDesktopContext[] = "Desktop entry";

// One translatable text of a file, and where its translations go.
struct DesktopText {
    std::size_t end = 0;  // just past the line or the element that holds it
    std::string key;      // the entry's key ("Comment") or the element's name ("p")
    std::string indent;   // the element's indentation (metainfo)
    std::string source;   // the English, as a translator sees it (blanks made single)
};

// The values of the Name, GenericName, Comment and Keywords lines of a desktop entry.
std::vector<DesktopText> DesktopEntryTexts(const std::string& entry);

// The name, summary, description paragraphs and screenshot captions of a metainfo file, up to
// its release notes (which are not translated).
std::vector<DesktopText> MetainfoTexts(const std::string& metainfo);
