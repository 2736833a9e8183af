// The About box, its version and address taken from what the build set once.
#include "app/dialogs/about_dialog.h"

#include "platform/core/program_identity.h"
#include "resources/ids.h"
#include "resources/korvel_identity.h"
#include "resources/messages.h"

DlgAbout::DlgAbout(TWindow* parent) : TDialog(parent, DIALOG_ABOUT) {
    Version = std::make_unique<TControl>(this, IDC_ABOUT_VERSION);
    Address = std::make_unique<TControl>(this, IDC_ABOUT_ADDRESS);
}

DlgAbout::~DlgAbout() {
    Version.reset();
    Address.reset();
}

void DlgAbout::SetupWindow() {
    TDialog::SetupWindow();
    // One text with the number in it, so that each language puts the number where it belongs.
    Version->SetWindowText(LoadFilledMessage(IDS_ABOUT_VERSION, {RunningProgram().version}));
    Address->SetWindowText(KorvelHomepage());
}
