// The room between systems when a design takes another staff style.
#pragma once

#include "layout/design.h"

// When the systems of `after` (a design given a new staff style) would stand closer than the
// least room Fill page leaves between systems (LeastSystemGap), its space between staves grows
// just so far; else `after` is left as it is. A musician who chooses piano paper on a page of
// single staves gets grand staves apart, not overlapping.
void KeepRoomBetweenSystems(ManuscriptDesign& after);

// The design before a change of style and the design the change made of it.
struct StyleChange {
    ManuscriptDesign before;
    ManuscriptDesign after;
};

// The design `current` becomes with `style`. When `last` is the change that made `current` and
// `style` is the style it changed from, that design comes back exactly as it was; otherwise the
// style is taken and the room between systems kept as KeepRoomBetweenSystems keeps it.
ManuscriptDesign WithStyle(const ManuscriptDesign& current, const StaffStyle& style,
                           const StyleChange* last);
