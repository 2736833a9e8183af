// The desktop program's entry: it names itself and starts as a program with windows.
#include "platform/ui/window_program_main.h"
#include "resources/korvel_identity.h"

int main(int argc, char* argv[]) {
    return WindowProgramMain(argc, argv, KorvelIdentity("korvel"));
}
