// The room between systems, kept through a change of staff style.
#include "layout/system_room.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "layout/stave_geometry.h"

void KeepRoomBetweenSystems(ManuscriptDesign& after) {
    const std::int64_t least = LeastSystemGap(after);
    if (RoomBetweenSystems(after) >= least) {
        return;
    }
    const std::int64_t between = after.AddStaffWidth == 1 ? least : SystemHeight(after) + least;
    after.BetweenStaves = static_cast<Distance>(
        std::min<std::int64_t>(between, std::numeric_limits<Distance>::max()));
}

ManuscriptDesign WithStyle(const ManuscriptDesign& current, const StaffStyle& style,
                           const StyleChange* last) {
    if (last != nullptr && last->after == current && last->before.Style == style) {
        return last->before;
    }
    ManuscriptDesign design = current;
    design.Style = style;
    if (style != current.Style) {
        KeepRoomBetweenSystems(design);
    }
    return design;
}
