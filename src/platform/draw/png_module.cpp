// Loading the PNG module at the first image, once for the whole process.
#include "platform/core/program_modules_p.h"
#include "png_module_p.h"

std::optional<std::string> WritePngThroughModule(const PageSheet& sheet, const PageDrawing& drawing,
                                                 int dotsPerInch, std::string& out) {
    static ProgramModule<PngModuleTable> module("korvel-png.so", kPngModuleEntry,
                                                kPngModuleInterface, "PNG");
    std::string why;
    const PngModuleTable* table = module.Load(why);
    if (table == nullptr) {
        return "PNG images cannot be made: " + why;
    }
    return table->writeImage(sheet, drawing, dotsPerInch, out);
}
