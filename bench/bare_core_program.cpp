// The Qt Core yardstick of export_bench for korvel-export's start-up: a minimal program on Qt Core
// alone that starts its application object and prints its name and version, as --version does.
// Usage: bare_core_program
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("bare_core_program %s\n", qVersion());
    return 0;
}
