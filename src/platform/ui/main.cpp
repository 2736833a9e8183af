// The process entry: answers --help and --version (no display needed), refuses arguments
// nobody takes, makes the Qt application and hands the program's own path to OwlMain.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/command_line.h"

int OwlMain(int argc, char* argv[]);

namespace {

// The name the program was started by, for its messages: the last part of its path.
std::string InvokedName(const char* path) {
    const std::string full = path != nullptr ? path : "";
    const std::size_t slash = full.find_last_of('/');
    const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    return name.empty() ? std::string(KORVEL_PROGRAM) : name;
}

int Refuse(const std::string& program, const std::string& argument) {
    std::fputs(RefusalText(program, argument).c_str(), stderr);
    return kUsageExitStatus;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string program = InvokedName(argc > 0 ? argv[0] : nullptr);
    // Read before the application exists, which needs a display.
    const CommandLineRequest request =
        ReadCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (request.action) {
        case CommandLineRequest::Action::ShowUsage:
            std::fputs(UsageText(program, KORVEL_SUMMARY).c_str(), stdout);
            return 0;
        case CommandLineRequest::Action::ShowVersion:
            std::fputs(VersionText(KORVEL_NAME, KORVEL_VERSION).c_str(), stdout);
            return 0;
        case CommandLineRequest::Action::Refuse:
            return Refuse(program, request.refused);
        case CommandLineRequest::Action::Start:
            break;
    }

    QApplication app(argc, argv);
    // Qt has taken its own options out; whatever it left is for nobody.
    if (argc > 1) {
        return Refuse(program, argv[1]);
    }
    // The first argument is the program's absolute path, whatever the shell passed.
    std::string programPath = QCoreApplication::applicationFilePath().toStdString();
    std::vector<char*> arguments{programPath.data(), nullptr};
    return OwlMain(1, arguments.data());
}
