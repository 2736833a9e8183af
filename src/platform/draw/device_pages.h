// Pages for writing tablets and e-paper notebooks: each device's screen, at its own pixel size
// and resolution, as a paper to draw on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DevicePage {
    const char* key;   // the name --paper takes, one word: "reMarkable2"
    const char* name;  // the maker's name of the device: "reMarkable 2"
    // The screen held upright, as its maker gives it: pixels across and down, pixels per inch.
    int widthPixels = 0;
    int heightPixels = 0;
    int pixelsPerInch = 0;
};

// Every device page, in the order lists show them.
const std::vector<DevicePage>& DevicePages();

// The device page whose key or name is `name`, compared without regard to ASCII case, or null.
const DevicePage* FindDevicePage(const std::string& name);

// The keys of every device page, for lists of choices.
std::vector<std::string> DevicePageKeys();

// The page's sides in micrometres, portrait, each the nearest to its pixels at the device's
// resolution, so that an image at that resolution has exactly the device's pixels.
std::int32_t DevicePageWidth(const DevicePage& page);
std::int32_t DevicePageHeight(const DevicePage& page);
