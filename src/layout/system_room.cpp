// The room between systems, kept through a change of staff style.
#include "layout/system_room.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "layout/stave_geometry.h"

void KeepRoomBetweenSystems(const ManuscriptDesign& before, ManuscriptDesign& after) {
    const std::int64_t least = LeastSystemGap(after);
    if (SystemPitch(after) - SystemHeight(after) >= least) {
        return;
    }
    const std::int64_t room = std::max(SystemPitch(before) - SystemHeight(before), least);
    const std::int64_t between = after.AddStaffWidth == 1 ? room : SystemHeight(after) + room;
    after.BetweenStaves = static_cast<Distance>(
        std::min<std::int64_t>(between, std::numeric_limits<Distance>::max()));
}
