// The program's entry: note where it lies, then run the application, on the design file the
// command line names when it names one.
#include "app/application.h"
#include "resources/program_paths.h"

int OwlMain(int argc, char* argv[]) {
    SetProgramPaths(argc > 0 && argv[0] != nullptr ? argv[0] : "");
    KorvelApp app;
    if (argc > 1 && argv[1] != nullptr) {
        app.OpenAtStart(argv[1]);
    }
    return app.Run();
}
