// The section "Screen" of the settings file: the calibration of each screen, one a key.
#pragma once

#include <string>
#include <vector>

#include "settings/layered_profile.h"

// The calibration of one screen: lengths drawn on it are `factor` times the screen's own figure.
struct ScreenCalibration {
    std::string screen;  // its name and size, as the window framework gives them
    double factor = 1;
};

class ScreenSection {
  public:
    // A view of the section in `profile`, which must outlive it.
    explicit ScreenSection(const LayeredProfile& profile) : Profile(profile) {}

    // The calibrations of the user's file; a value that is not a number, or not one a
    // calibration can have made, is left out.
    std::vector<ScreenCalibration> Read() const;
    // Keeps the calibration of its screen, in place of any it had.
    bool Write(const ScreenCalibration& calibration) const;
    // Removes the calibration of `screen`, so that it draws at its own figure again.
    bool Remove(const std::string& screen) const;

  private:
    const LayeredProfile& Profile;
};
