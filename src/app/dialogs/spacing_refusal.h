// The refusal a design dialog gives at OK when the staves it would rule cannot be engraved: why,
// and the length that would mend it, in the dialog's unit.
#pragma once

#include <string>

#include "layout/design.h"
#include "units/distance.h"

class TWindow;

// "The staves of a system run into one another...": the space inside a system that the staves'
// room starts above, measured as `design` measures it.
std::string StavesMeetMessage(const ManuscriptDesign& design, UnitCode unit);
// "The systems stand closer than the staves inside them...": the least space between staves
// (measured as `design` measures it) that keeps the systems as far apart as the room inside them;
// for systems of one stave, a line space between them.
std::string SystemsMeetMessage(const ManuscriptDesign& design, UnitCode unit);

// Shows `message` over `dialog` with the exclamation icon, as a field's refusal is shown, and
// gives the focus to `control`, the field or list to change.
void RefuseAt(TWindow& dialog, TWindow& control, const std::string& message);
