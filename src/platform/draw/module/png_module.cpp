// The PNG module's entry: the image writer, with the window toolkit and libpng it needs.
#include "platform/draw/png_module_p.h"
#include "platform/draw/png_stream_p.h"

namespace {

constexpr PngModuleTable kTable{kPngModuleInterface, &WritePngImage};

}  // namespace

extern "C" __attribute__((visibility("default"))) const PngModuleTable* KorvelPngModule() {
    return &kTable;
}
