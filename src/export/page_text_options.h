// korvel-export's options for the page texts: the title and where it is printed, the "Name" and
// "Date" lines, the lyric lines and their distance, the footer and the page numbers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "export/arguments.h"
#include "layout/design.h"
#include "units/unit_code.h"

inline constexpr std::array<std::string_view, 7> kPageTextOptions{
    "--title",          "--title-on", "--name-date",    "--lyrics",
    "--lyric-distance", "--footer",   "--page-numbers",
};

bool IsPageTextOption(std::string_view option);

// Applies one page text option to `design`; false, with the one-line reason in `error`, when its
// text is refused. A title or a footer is taken as typed; whether it can be drawn on the page is
// CheckPageText's to say once every option is read.
bool ApplyPageTextEdit(const DesignEdit& edit, UnitCode unit, ManuscriptDesign& design,
                       std::string& error);
