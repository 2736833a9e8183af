// The misfit question: the reason from the string table, then the question whether to go on.
#include "layout/dialog/fit_question.h"

#include <string>

#include "layout/dialog/design_window.h"
#include "layout/fit_message.h"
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
