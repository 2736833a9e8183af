// The section "Printer Correction": a key a print queue, its value the two scales and the two
// shifts; only corrections a printer can plausibly need are read, and each is written and removed
// in that section alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "support/settings_places.h"
#include "support/temp_folder.h"

using namespace std::string_literals;

namespace {

TEST(SettingsPrinterCorrection, ReadsEachPlausibleCorrection) {
    struct Row {
        std::string text;
        std::vector<QueueCorrection> corrections;
    };
    const std::vector<Row> rows = {
        {"[Printer Correction]\nOffice=0.970000 0.980000 1.500 -0.250\n",
         {{"Office", {0.97, 0.98, 1500, -250}}}},
        {"[printer correction]\r\n  Laser = \"1 1 0 0\" \r\n", {{"Laser", {1, 1, 0, 0}}}},
        // The bounds themselves are taken.
        {"[Printer Correction]\nEdge=0.9 1.1 10 -10\n", {{"Edge", {0.9, 1.1, 10000, -10000}}}},
        // The first line of a key wins; values that are no correction a printer can need, or not
        // four numbers with a point, are left out.
        {"[Printer Correction]\nA=1 1 1 1\na=0.95 0.95 0 0\nB=0.89 1 0 0\nC=1 1.11 0 0\n"
         "D=1 1 10.001 0\nE=1 1 0 -10.5\nF=1 1 0\nG=1 1 0 0 0\nH=1,0 1 0 0\nI=\nJ=wide\n"
         "K=1 1 0 0x\nL=nan 1 0 0\n",
         {{"A", {1, 1, 1000, 1000}}}},
        {"[Defaults]\nOffice=0.97 0.97 0 0\n[Window]\nOffice=0.97 0.97 0 0\n", {}},
        {"", {}},
    };
    for (const Row& row : rows) {
        SettingsPlaces places;
        places.temp.Write("program/"s + kSettingsFileName, row.text);
        const std::vector<QueueCorrection> found =
            SettingsFile(places.program, kSettingsFileName).ReadPrinterCorrections();
        ASSERT_EQ(found.size(), row.corrections.size()) << row.text;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].queue, row.corrections[i].queue) << row.text;
            EXPECT_DOUBLE_EQ(found[i].correction.scaleAcross,
                             row.corrections[i].correction.scaleAcross);
            EXPECT_DOUBLE_EQ(found[i].correction.scaleDown,
                             row.corrections[i].correction.scaleDown);
            EXPECT_EQ(found[i].correction.shiftAcross, row.corrections[i].correction.shiftAcross);
            EXPECT_EQ(found[i].correction.shiftDown, row.corrections[i].correction.shiftDown);
        }
    }
}

// A correction goes into its own section with a point whatever the locale, replaced in place
// under the queue's name in any case, and removed there alone; the design, the comments, the
// other queues and the file's line ends stay as they were.
TEST(SettingsPrinterCorrection, WritesAndRemovesInItsOwnSectionAlone) {
    SettingsPlaces places;
    const std::string design = "; mine\r\n[Defaults]\r\nNumberStaves=5\r\nUnits=2\r\n";
    const std::string other = "[Printer Correction]\r\nOther=1.010000 1.000000 0.000 0.500\r\n";
    places.temp.Write("program/"s + kSettingsFileName, design + other);
    SettingsFile settings(places.program, kSettingsFileName);
    ASSERT_TRUE(settings.WritePrinterCorrection({"Office", {0.97, 100.0 / 102, 1500, -250}}));
    EXPECT_EQ(TempFolder::Read(places.beside),
              design + other + "Office=0.970000 0.980392 1.500 -0.250\r\n");
    ASSERT_TRUE(settings.WritePrinterCorrection({"OFFICE", {1.02, 1, -3, 9999}}));
    EXPECT_EQ(TempFolder::Read(places.beside),
              design + other + "Office=1.020000 1.000000 -0.003 9.999\r\n");
    ASSERT_TRUE(settings.RemovePrinterCorrection("office"));
    EXPECT_EQ(TempFolder::Read(places.beside), design + other);
    // Removing what is not there changes nothing.
    ASSERT_TRUE(settings.RemovePrinterCorrection("Office"));
    EXPECT_EQ(TempFolder::Read(places.beside), design + other);
    UnitCode unit = 0;
    SettingsFile(places.program, kSettingsFileName).ReadUnits(&unit);
    EXPECT_EQ(unit, kInchUnit);
}

// What is written is read back as it was, to the micrometre and the millionth.
TEST(SettingsPrinterCorrection, AWrittenCorrectionReadsBackAsWritten) {
    const std::vector<QueueCorrection> rows = {
        {"Office", {0.97, 0.97, 1500, 900}},
        {"Laser", {1.1, 0.9, -10000, 10000}},
        {"Ink", {1.0123456, 0.9876543, 1, -1}},
    };
    for (const QueueCorrection& row : rows) {
        SettingsPlaces places;
        ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WritePrinterCorrection(row));
        const std::vector<QueueCorrection> found =
            SettingsFile(places.program, kSettingsFileName).ReadPrinterCorrections();
        ASSERT_EQ(found.size(), 1u) << row.queue;
        EXPECT_EQ(found[0].queue, row.queue);
        EXPECT_NEAR(found[0].correction.scaleAcross, row.correction.scaleAcross, 5e-7);
        EXPECT_NEAR(found[0].correction.scaleDown, row.correction.scaleDown, 5e-7);
        EXPECT_EQ(found[0].correction.shiftAcross, row.correction.shiftAcross);
        EXPECT_EQ(found[0].correction.shiftDown, row.correction.shiftDown);
    }
}

}  // namespace
