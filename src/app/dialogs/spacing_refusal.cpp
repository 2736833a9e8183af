// The lengths the spacing refusals name: reckoned from the stave geometry, and shown so that the
// length read back from the message is never short of the one needed.
#include "app/dialogs/spacing_refusal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "layout/stave_geometry.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "units/distance_text.h"

namespace {

Distance Clamped(std::int64_t length) {
    return static_cast<Distance>(std::clamp<std::int64_t>(
        length, std::numeric_limits<Distance>::min(), std::numeric_limits<Distance>::max()));
}

// `length` as its text in `unit`, rounded up where the unit cannot show it exactly (an inch has
// ten-thousandths, 2.54 micrometres): "at least" must not name a length that falls short.
std::string AtLeast(Distance length, UnitCode unit) {
    Distance shown = length;
    Distance read = 0;
    while (ParseDistance(read, FormatDistance(shown, unit), unit) && read < length &&
           shown < std::numeric_limits<Distance>::max()) {
        ++shown;
    }
    return FormatDistance(shown, unit);
}

}  // namespace

std::string StavesMeetMessage(const ManuscriptDesign& design, UnitCode unit) {
    // From top line to top line the space must pass the tallest stave it runs across; from
    // bottom line to top line it must pass nothing.
    std::int64_t meeting = 0;
    if (design.AddStaffWidth == 0) {
        for (int stave = 0; stave + 1 < design.Style.StaveCount; ++stave) {
            meeting = std::max(meeting, StaveHeight(design, stave));
        }
    }
    return LoadFilledMessage(IDS_STAVES_MEET, {FormatDistance(Clamped(meeting), unit)});
}

std::string SystemsMeetMessage(const ManuscriptDesign& design, UnitCode unit) {
    const std::int64_t room =
        design.Style.StaveCount > 1 ? RoomInsideSystem(design) : design.BetweenLines;
    const std::int64_t between = design.AddStaffWidth == 1 ? room : room + SystemHeight(design);
    return LoadFilledMessage(IDS_SYSTEMS_MEET, {AtLeast(Clamped(between), unit)});
}

void RefuseAt(TWindow& dialog, TWindow& control, const std::string& message) {
    dialog.MessageBox(message, GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
    control.SetFocus();
}
