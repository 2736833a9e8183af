// The calibration a ruler's measurement gives: stated over measured, on top of the one in force,
// and no correction at all for a measurement no screen can be that far from.
#include "units/screen_calibration.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ScreenCalibrationTest, CorrectionIsStatedOverMeasuredOnTopOfTheOneInForce) {
    struct Row {
        double current;
        Distance stated;
        Distance measured;
        std::optional<double> correction;
    };
    constexpr Distance kInches = 4 * 25400;
    const Row rows[] = {
        {1.0, 100000, 102000, 100.0 / 102.0},
        {1.0, 100000, 100000, 1.0},
        {1.0, kInches, 25400 * 39 / 10, 40.0 / 39.0},
        {0.98, 100000, 99000, 0.98 * 100.0 / 99.0},
        // Half and twice the stated length are the bounds, both taken.
        {1.0, 100000, 50000, 2.0},
        {1.0, 100000, 200000, 0.5},
        {1.0, 100000, 49999, std::nullopt},
        {1.0, 100000, 200001, std::nullopt},
        {1.0, 100000, 0, std::nullopt},
        {1.0, 100000, std::numeric_limits<Distance>::max(), std::nullopt},
        // Nor may corrections pile up beyond what a screen can be off by.
        {3.0, 100000, 50000, std::nullopt},
        {0.3, 100000, 200000, std::nullopt},
    };
    for (const Row& row : rows) {
        const std::optional<double> found =
            CorrectionFromMeasurement(row.current, row.stated, row.measured);
        ASSERT_EQ(found.has_value(), row.correction.has_value()) << row.measured;
        if (found) {
            EXPECT_DOUBLE_EQ(*found, *row.correction) << row.measured;
        }
    }
}

TEST(ScreenCalibrationTest, TheLineIsTheLongestTheRoomHolds) {
    struct Row {
        UnitCode unit;
        Distance room;
        Distance length;
    };
    const Row rows[] = {
        {kMillimetreUnit, 150000, 100000}, {kMillimetreUnit, 100000, 100000},
        {kMillimetreUnit, 99999, 50000},   {kCentimetreUnit, 60000, 50000},
        {kMillimetreUnit, 20000, 20000},   {kMillimetreUnit, 5000, 20000},
        {kInchUnit, 110000, 101600},       {kInchUnit, 101599, 50800},
        {kInchUnit, 30000, 25400},         {kInchUnit, 0, 25400},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CalibrationLength(row.unit, row.room), row.length) << row.unit << " " << row.room;
    }
}

}  // namespace
