// KorvelMainWindow: the Help menu (the help's contents, the shareware page and About).
#include "app/main_window.h"

#include "app/dialogs/about_dialog.h"
#include "resources/ids.h"

void KorvelMainWindow::CmHelpContents() {
    Help.ShowContents(GetHandle());
}

void KorvelMainWindow::CmShareware() {
    Help.ShowKeyword(GetHandle(), "shareware");
}

void KorvelMainWindow::CmAbout() {
    DlgAbout about(this);
    about.Execute();
}
