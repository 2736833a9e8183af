// KorvelMainWindow: the View menu (the page at true size or the whole page), the sheet's size on
// screen and the scale said in the status line.
#include "app/main_window.h"

#include <cmath>
#include <string>

#include "platform/core/translation.h"
#include "platform/ui/command_enabler.h"
#include "platform/ui/scroller.h"
#include "platform/ui/status_note.h"
#include "resources/ids.h"
#include "resources/messages.h"

namespace {

// "Whole page: 42% of true size", in the user's language.
std::string WholePageNote(double scale) {
    return FilledMessage(Translate("KorvelMainWindow", "Whole page: %s of true size"),
                         {std::to_string(std::lround(scale * 100)) + "%"});
}

}  // namespace

void KorvelMainWindow::CmTrueSize() {
    ChooseView(PageView::TrueSize);
}

void KorvelMainWindow::CmWholePage() {
    ChooseView(PageView::WholePage);
}

void KorvelMainWindow::ChooseView(PageView view) {
    State.ChooseView(view);
    FitSheetToView();
    ShowViewScale();
}

void KorvelMainWindow::FitSheetToView() {
    GetScroller()->SetFit(State.View() == PageView::WholePage ? TScroller::Fit::WholeSheet
                                                              : TScroller::Fit::TrueSize);
}

void KorvelMainWindow::SizeSheet() {
    GetScroller()->SetSheetSize(PageSize->Width, PageSize->Height);
}

void KorvelMainWindow::ShowViewScale() {
    ShowStatusField(
        *this, State.View() == PageView::WholePage ? WholePageNote(GetScroller()->Scale()) : "");
}

// The view in force is the one checked; the recent designs' items show the files that are
// there.
void KorvelMainWindow::EvCommandEnable(TCommandEnabler& commandEnabler) {
    if (commandEnabler.GetId() == CM_TRUESIZE) {
        commandEnabler.SetCheck(State.View() == PageView::TrueSize);
    } else if (commandEnabler.GetId() == CM_WHOLEPAGE) {
        commandEnabler.SetCheck(State.View() == PageView::WholePage);
    } else if (commandEnabler.GetId() >= CM_RECENTDESIGN1 &&
               commandEnabler.GetId() < CM_RECENTDESIGN1 + kRecentDesignItems) {
        // Looked up as the File menu is about to show, never at start-up nor after a command.
        if (commandEnabler.GetId() == CM_RECENTDESIGN1 && commandEnabler.IsMenuToBeShown()) {
            DropGoneRecentDesigns();
        }
        ShowRecentDesign(commandEnabler);
    }
}
