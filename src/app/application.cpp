// KorvelApp: the frame titled by string 1000, with menu 1, icon 1 and the main window inside.
#include "app/application.h"

#include <memory>

#include "app/main_window.h"
#include "platform/print/printer.h"
#include "platform/ui/frame_window.h"
#include "resources/ids.h"
#include "resources/resources.h"

KorvelApp::KorvelApp() : KorvelApp(nullptr) {}

KorvelApp::KorvelApp(std::unique_ptr<TPrinter> printer)
    : TApplication("Korvel", KorvelResources()), Printer(std::move(printer)) {}

KorvelApp::~KorvelApp() = default;

void KorvelApp::InitMainWindow() {
    char title[80];
    LoadString(IDS_TITLE, title, sizeof title);
    auto client = std::make_unique<KorvelMainWindow>(nullptr, std::move(Printer));
    client->OpenAtStart(StartFileName);
    auto frame = std::make_unique<TFrameWindow>(nullptr, title, std::move(client), false);
    SetMainWindow(std::move(frame));
    GetMainWindow()->AssignMenu(MENU_MAIN);
    GetMainWindow()->SetIcon(this, ICON_APPLICATION);
}
