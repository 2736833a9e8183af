// A program with windows that starts as Korvel does and writes, one per line, the texts it would
// show: a menu's from the resources, the string table's title, Qt's own Cancel button and Print
// dialog title, and the help collection the Help menu would open. The translation tests run it with
// the language of a row set in its environment, since the language is chosen once, when the
// application starts.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "platform/core/string_table.h"
#include "platform/help/help_collection_p.h"
#include "platform/ui/resource_text_p.h"
#include "platform/core/translations_p.h"
#include "platform/ui/window_program_main.h"
#include "resources/ids.h"
#include "resources/korvel_identity.h"
#include "resources/resources.h"

int OwlMain(int, char*[]) {
    SetProgramResources(KorvelResources());
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QPrinter printer;
    QPrintDialog print(&printer);
    const std::string lines =
        "menu=" + ResourceText("&File").toStdString() + "\n" +
        "title=" + LoadResourceString(IDS_TITLE) + "\n" +
        "cancel=" + buttons.button(QDialogButtonBox::Cancel)->text().toStdString() + "\n" +
        "print=" + print.windowTitle().toStdString() + "\n" + "help=" +
        QFileInfo(FindHelpCollection(KORVEL_BINARY_DIR "/bin/korvel.hlp", ProgramLanguage()).found)
            .fileName()
            .toStdString() +
        "\n";
    std::fputs(lines.c_str(), stdout);
    return 0;
}

int main(int argc, char* argv[]) {
    ProgramIdentity identity = KorvelIdentity("korvel");
    // The build's translations stand where an installation keeps them.
    identity.dataFolder = KORVEL_BINARY_DIR "/bin";
    return WindowProgramMain(argc, argv, identity);
}
