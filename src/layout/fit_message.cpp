// The fit check's answer as the string the dialogs and korvel-export show.
#include "layout/fit_message.h"

#include "layout/stave_geometry.h"
#include "resources/ids.h"

unsigned MisfitMessage(const PaperSize& page, const ManuscriptDesign& design) {
    return CheckPageFit(page, design) == PageFit::MarginsMeet ? IDS_MARGINS_MEET : IDS_BELOW_MARGIN;
}
