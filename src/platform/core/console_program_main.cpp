// The entry of a program without windows. It needs no display: it opens no window and loads no
// window system (files are drawn without one), speaks the user's language, keeps Qt's own
// diagnostics off its standard error, and hands its absolute path to the program's entry as the
// first argument.
#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "console_program_main.h"
#include "translations_p.h"

namespace {

void OnlyGraveQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

int ConsoleProgramMain(int argc, char* argv[], ProgramIdentity identity, ConsoleEntry entry) {
    SetProgramIdentity(std::move(identity));
    qInstallMessageHandler(OnlyGraveQtMessages);
    // Qt reads none of the program's arguments: every one is the program's own.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    // Its messages in the user's language; it shows none of Qt's own texts.
    InstallTranslations({});
    std::string programPath = QCoreApplication::applicationFilePath().toStdString();
    std::vector<char*> arguments{programPath.data()};
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(argv[i]);
    }
    arguments.push_back(nullptr);
    return entry(argc, arguments.data());
}
