// A classic design on the staff style of one of the presets, named by its keyword.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "layout/design.h"
#include "layout/staff_style.h"

inline ManuscriptDesign PresetDesign(std::string_view keyword) {
    ManuscriptDesign design;
    for (const StaffPreset& preset : StaffPresets()) {
        if (preset.keyword == keyword)
            design.Style = PresetStyle(preset, design);
    }
    EXPECT_EQ(PresetOf(design)->keyword, keyword);
    return design;
}
