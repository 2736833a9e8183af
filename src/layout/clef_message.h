// Why a style's clefs cannot be drawn, in the words the dialog and korvel-export both give.
#pragma once

#include <string>

#include "layout/staff_style.h"

// The first stave (0-based) that cannot carry its clef is named with the reason; else, when the
// style has clefs and the music font is not installed, that; "" when the clefs can be drawn.
// `refusedStave` is set to the stave named, or -1.
std::string ClefRefusal(const StaffStyle& style, int& refusedStave);
// The note for a stored design whose clefs the missing font leaves out; "" when none is.
std::string ClefsLeftOutNote(const StaffStyle& style);
