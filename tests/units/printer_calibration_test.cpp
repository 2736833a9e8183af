// A printer's calibration: the rulers a sheet holds, the correction the measured lengths show
// (the scale from the rulers, the shift from the marks once the scale is taken out), and the
// bounds of what a printer can plausibly need.
#include "units/printer_calibration.h"

#include <gtest/gtest.h>

namespace {

TEST(PrinterCalibrationTest, RulersAreAsLongAsTheSheetHolds) {
    struct Row {
        Distance width;
        Distance height;
        Distance across;
        Distance down;
    };
    const Row rows[] = {
        {210000, 297000, 150000, 200000},  // A4
        {215900, 279400, 150000, 200000},  // Letter: 279.4 mm holds 200 mm and the marks
        {148000, 210000, 80000, 130000},   // A5: whole centimetres
        {297000, 420000, 150000, 200000},  // A3: never longer
        {209999, 278999, 140000, 190000},  // just under the room for the longest
        {50000, 50000, 10000, 10000},      // a scrap: one centimetre each way
    };
    for (const Row& row : rows) {
        const CalibrationRulers rulers = RulersFor(row.width, row.height);
        EXPECT_EQ(rulers.across, row.across) << row.width;
        EXPECT_EQ(rulers.down, row.down) << row.height;
    }
}

TEST(PrinterCalibrationTest, MeasuredLengthsGiveScaleAndShift) {
    struct Row {
        PrinterMeasurement measured;
        PrinterCorrection correction;
    };
    const CalibrationRulers rulers{150000, 200000};
    const Row rows[] = {
        {{150000, 200000, 20000, 20000}, {1, 1, 0, 0}},
        // 97 % each way, 1.5 mm right and 0.9 mm down: the marks 20.9 and 20.3 mm in.
        {{145500, 194000, 20900, 20300}, {0.97, 0.97, 1500, 900}},
        // Only shifted: the marks alone move.
        {{150000, 200000, 18500, 21250}, {1, 1, -1500, 1250}},
        // A larger page pushes the marks out as well.
        {{153000, 202000, 20400, 20200}, {1.02, 1.01, 0, 0}},
    };
    for (const Row& row : rows) {
        const PrinterCorrection found = MeasuredCorrection(rulers, row.measured);
        EXPECT_DOUBLE_EQ(found.scaleAcross, row.correction.scaleAcross) << row.measured.across;
        EXPECT_DOUBLE_EQ(found.scaleDown, row.correction.scaleDown) << row.measured.down;
        EXPECT_EQ(found.shiftAcross, row.correction.shiftAcross) << row.measured.fromLeft;
        EXPECT_EQ(found.shiftDown, row.correction.shiftDown) << row.measured.fromTop;
    }
}

TEST(PrinterCalibrationTest, OnlyWhatAPrinterCanNeedIsPlausible) {
    struct Row {
        PrinterCorrection correction;
        bool plausible;
    };
    const Row rows[] = {
        {{1, 1, 0, 0}, true},       {{0.9, 1.1, 10000, -10000}, true},  // the bounds are taken
        {{0.8999, 1, 0, 0}, false}, {{1, 1.1001, 0, 0}, false},
        {{1, 1, 10001, 0}, false},  {{1, 1, 0, -10001}, false},
        {{0, 0, 0, 0}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PlausiblePrinterCorrection(row.correction), row.plausible)
            << row.correction.scaleAcross << " " << row.correction.scaleDown << " "
            << row.correction.shiftAcross << " " << row.correction.shiftDown;
    }
}

}  // namespace
