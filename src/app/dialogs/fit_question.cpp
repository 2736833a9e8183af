// The misfit questions: the reason from the string table, then the question whether to go on;
// or, for systems that run off the page, the offer of as many as fit.
#include "app/dialogs/fit_question.h"

#include <string>

#include "app/dialogs/design_window.h"
#include "layout/fill_page.h"
#include "layout/fit_message.h"
#include "layout/stave_geometry.h"
#include "platform/ui/application.h"
#include "resources/ids.h"
#include "resources/messages.h"

bool DesignTakenOnPage(TWindow& dialog, const DesignWindow& owner, const PaperSize& page,
                       const ManuscriptDesign& design) {
    if (owner.DesignFitsPage(page, design)) {
        return true;
    }
    const std::string question =
        LoadJoinedMessage(MisfitMessage(page, design), IDS_BELOW_MARGIN_QUESTION);
    return dialog.MessageBox(question, GetApplicationObject()->GetName(),
                             MB_OKCANCEL | MB_ICONQUESTION) != IDCANCEL;
}

bool DesignTakenOrFilled(TWindow& dialog, const DesignWindow& owner, const PaperSize& page,
                         ManuscriptDesign& design) {
    if (owner.DesignFitsPage(page, design)) {
        return true;
    }
    ManuscriptDesign filled = design;
    // Margins that meet, or not one system on the page: there is nothing to offer.
    if (CheckPageFit(page, design) != PageFit::BelowBottomMargin || !FillStaves(filled, page) ||
        filled.NumberStaves < 1) {
        return DesignTakenOnPage(dialog, owner, page, design);
    }
    const std::string count = std::to_string(filled.NumberStaves);
    const int answer =
        dialog.MessageBox(LoadFilledMessage(IDS_FILL_WITH_SYSTEMS, {count, count}),
                          GetApplicationObject()->GetName(), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) {
        design = filled;
    }
    return answer != IDCANCEL;
}
