// The edit boxes that hold lengths (and the number of staves): how much can be typed into them,
// and how much of their text is read.
#pragma once

#include <string>

#include "platform/ui/edit.h"
#include "units/distance.h"

// Nine typed characters: the box is made with a text length of ten.
inline constexpr unsigned kBoxTextLength = 10;

// The box's text as the dialogs read it: its first 79 characters.
std::string BoxText(const TEdit& box);

// Reads the box as a length in `defaultUnit` into `field`; a text that is not a length leaves
// `field` as it was.
void ReadLengthBox(const TEdit& box, Distance& field, UnitCode defaultUnit);
