// The device pages: screens by their makers' figures (pixels and pixels per inch, portrait).
#include "device_pages.h"

#include <cassert>

#include "page_file.h"
#include "platform/core/lower_case.h"

const std::vector<DevicePage>& DevicePages() {
    // The help book's page on device pages names where each figure was found.
    static const std::vector<DevicePage> pages{
        {"reMarkable2", "reMarkable 2", 1404, 1872, 226},
        {"KindleScribe", "Kindle Scribe", 1860, 2480, 300},
        {"iPadPro12.9", "iPad Pro 12.9-inch", 2048, 2732, 264},
    };
    return pages;
}

const DevicePage* FindDevicePage(const std::string& name) {
    for (const DevicePage& page : DevicePages()) {
        if (SameNameInAnyCase(page.key, name) || SameNameInAnyCase(page.name, name)) {
            return &page;
        }
    }
    return nullptr;
}

std::vector<std::string> DevicePageKeys() {
    std::vector<std::string> keys;
    for (const DevicePage& page : DevicePages()) {
        keys.emplace_back(page.key);
    }
    return keys;
}

namespace {

std::int32_t Side(int pixels, int pixelsPerInch) {
    const auto length = static_cast<std::int32_t>(PixelsLength(pixels, pixelsPerInch));
    // Half a micrometre off at most, far less than a pixel at any screen's resolution.
    assert(PngPixels(length, pixelsPerInch) == pixels);
    return length;
}

}  // namespace

std::int32_t DevicePageWidth(const DevicePage& page) {
    return Side(page.widthPixels, page.pixelsPerInch);
}

std::int32_t DevicePageHeight(const DevicePage& page) {
    return Side(page.heightPixels, page.pixelsPerInch);
}
