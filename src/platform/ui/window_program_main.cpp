// The process entry of a program with windows: answers --help and --version (no display
// needed), refuses arguments nobody takes, makes the Qt application and hands the program's own
// path to OwlMain, and the file to open after it when the command line names one.
#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/command_line_p.h"
#include "platform/core/translations_p.h"
#include "window_program_main.h"

namespace {

// The name the program was started by, for its messages: the last part of its path.
std::string InvokedName(const char* path) {
    const std::string full = path != nullptr ? path : "";
    const std::size_t slash = full.find_last_of('/');
    const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    return name.empty() ? RunningProgram().command : name;
}

int Refuse(const std::string& program, const std::string& argument) {
    std::fputs(RefusalText(program, argument).c_str(), stderr);
    return kUsageExitStatus;
}

}  // namespace

int WindowProgramMain(int argc, char* argv[], ProgramIdentity identity) {
    SetProgramIdentity(std::move(identity));
    const ProgramIdentity& program = RunningProgram();
    const std::string invoked = InvokedName(argc > 0 ? argv[0] : nullptr);
    // Read before the application exists, which needs a display.
    const CommandLineRequest request =
        ReadCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (request.action) {
        case CommandLineRequest::Action::ShowUsage:
            std::fputs(UsageText(invoked, program.summary).c_str(), stdout);
            return 0;
        case CommandLineRequest::Action::ShowVersion:
            std::fputs(VersionText(program.displayName, program.version).c_str(), stdout);
            return 0;
        case CommandLineRequest::Action::Refuse:
            return Refuse(invoked, request.refused);
        case CommandLineRequest::Action::Start:
            break;
    }

    QApplication app(argc, argv);
    // Qt has taken its own options out; whatever it left but the file to open is for nobody.
    bool fileLeft = false;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == std::string_view("--") ||
            (argument == std::string_view(request.file) && !std::exchange(fileLeft, true))) {
            continue;
        }
        return Refuse(invoked, argv[at]);
    }
    // Qt's own texts of the modules the windows use, beside the program's.
    InstallTranslations({"qtbase", "qt_help"});
    // The first argument is the program's absolute path, whatever the shell passed; the file to
    // open follows as an absolute path too, so that it names the same file wherever it is kept.
    std::string programPath = QCoreApplication::applicationFilePath().toStdString();
    std::string file =
        QFileInfo(QString::fromStdString(request.file)).absoluteFilePath().toStdString();
    std::vector<char*> arguments{programPath.data(), nullptr, nullptr};
    if (!request.file.empty()) {
        arguments[1] = file.data();
    }
    return OwlMain(request.file.empty() ? 1 : 2, arguments.data());
}
