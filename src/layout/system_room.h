// The room between systems when a design takes another staff style.
#pragma once

#include "layout/design.h"

// When the systems of `after` (a design given a new staff style) would stand closer than the
// least room Fill page leaves between systems, or run into one another, its space between
// staves is set so that they keep the room the systems of `before` had between them; else
// `after` is left as it is. A musician who chooses piano paper on a page of single staves gets
// grand staves apart, not overlapping.
void KeepRoomBetweenSystems(const ManuscriptDesign& before, ManuscriptDesign& after);
