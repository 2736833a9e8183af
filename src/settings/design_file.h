// A design kept in a file of its own ("piano.korvel"), to be named, shared and opened by a
// double-click: the keys of section "Defaults" in a section "Design", after a first line that
// tells the file's kind to the program and to the desktop's file type database.
#pragma once

#include <string_view>

// The section of a design file that holds the design, key for key as "Defaults" holds it.
inline constexpr char kDesignSection[] = "Design";
// The first line of every design file, line break included; the desktop's file type database
// knows the kind by it (packaging/korvel-design.xml).
inline constexpr char kDesignFileOpening[] = "; Korvel design\n";
// The ending of a design file's name, as the file dialogs and the completion offer it.
inline constexpr char kDesignFileSuffix[] = ".korvel";

// What a file named as a design file turns out to be.
enum class DesignFileKind {
    Design,      // opens with the design file's first line
    Missing,     // there is no file of that name
    Empty,       // a file with nothing in it
    Unreadable,  // there, but it cannot be read whole (a folder, no permission, too large)
    Other,       // some other kind of file
};

// Whether `text` (a whole file) opens with the design file's first line; a UTF-8 byte order mark
// before it and a CR before its line break are allowed, as they are in every profile file.
bool OpensAsDesignFile(std::string_view text);
