// The process entry: makes the Qt application and hands the program's own path to OwlMain.
#include <QApplication>
#include <string>
#include <vector>

int OwlMain(int argc, char* argv[]);

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The first argument is the program's absolute path, whatever the shell passed.
    std::string programPath = QCoreApplication::applicationFilePath().toStdString();
    std::vector<char*> arguments{programPath.data()};
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(argv[i]);
    }
    arguments.push_back(nullptr);
    return OwlMain(argc, arguments.data());
}
