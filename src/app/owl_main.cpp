// The program's entry: note where it lies, then run the application.
#include "app/application.h"
#include "resources/program_paths.h"

int OwlMain(int argc, char* argv[]) {
    SetProgramPaths(argc > 0 && argv[0] != nullptr ? argv[0] : "");
    KorvelApp app;
    return app.Run();
}
