// Loading the PNG module at the first image, once for the whole process.
#include <mutex>

#include "platform/core/program_modules_p.h"
#include "png_module_p.h"

std::optional<std::string> WritePngThroughModule(const PageSheet& sheet, const PageDrawing& drawing,
                                                 int dotsPerInch, std::string& out) {
    static std::once_flag loading;
    static const PngModuleTable* module = nullptr;
    static std::string failure;
    std::call_once(loading, [] {
        std::string reasons;
        module = FirstProgramModule<PngModuleTable>(ProgramModulePlaces("korvel-png.so"),
                                                    kPngModuleEntry, kPngModuleInterface, "PNG",
                                                    reasons);
        failure = "PNG images cannot be made: " + reasons;
    });
    if (module == nullptr) {
        return failure;
    }
    return module->writeImage(sheet, drawing, dotsPerInch, out);
}
