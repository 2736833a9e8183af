// korvel-export's lengths as they reach the design: a decimal comma, and the four margins parted
// by commas or semicolons.
#include "export/design_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "resources/resources.h"

namespace {

constexpr UnitCode kMillimetres = 0;
constexpr UnitCode kCentimetres = 1;

struct Margins {
    Distance left;
    Distance right;
    Distance top;
    Distance bottom;
};

Margins MarginsOf(const ManuscriptDesign& design) {
    return {design.MarginLeft, design.MarginRight, design.MarginTop, design.MarginBottom};
}

class DesignOptionsTest : public ::testing::Test {
  protected:
    TApplication App{"Korvel", KorvelResources()};
};

TEST_F(DesignOptionsTest, ACommaInALengthIsTheDecimalPoint) {
    const struct {
        std::string option;
        std::string text;
        Distance ManuscriptDesign::*field;
        Distance expected;
    } rows[] = {
        {"--between-lines", "0,2 mm", &ManuscriptDesign::BetweenLines, 200},
        {"--between-staves", "12,5", &ManuscriptDesign::BetweenStaves, 125000},
        {"--line-width", ",15mm", &ManuscriptDesign::LineWidth, 150},
        {"--margin-top", "1,5", &ManuscriptDesign::MarginTop, 15000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option + " " + row.text);
        ManuscriptDesign design;
        std::string error;
        ASSERT_TRUE(ApplyDesignEdits({{row.option, row.text}}, kCentimetres, design, error))
            << error;
        EXPECT_EQ(design.*row.field, row.expected);
    }
}

TEST_F(DesignOptionsTest, MarginsArePartedByThreeCommasOrBySemicolons) {
    const struct {
        std::string text;
        UnitCode unit;
        Margins expected;
    } rows[] = {
        {"15mm,15mm,20mm,20mm", kMillimetres, {15000, 15000, 20000, 20000}},
        {"1,2,5,3", kCentimetres, {10000, 20000, 50000, 30000}},
        {"0,5mm", kMillimetres, {500, 500, 500, 500}},  // one length with a decimal comma
        {"0,5", kCentimetres, {5000, 5000, 5000, 5000}},
        {"0,5;1,5;2;2,5", kMillimetres, {500, 1500, 2000, 2500}},
        {"1 cm; 2,5 mm ;3;4", kMillimetres, {10000, 2500, 3000, 4000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ManuscriptDesign design;
        std::string error;
        ASSERT_TRUE(ApplyDesignEdits({{"--margins", row.text}}, row.unit, design, error)) << error;
        const Margins got = MarginsOf(design);
        EXPECT_EQ(got.left, row.expected.left);
        EXPECT_EQ(got.right, row.expected.right);
        EXPECT_EQ(got.top, row.expected.top);
        EXPECT_EQ(got.bottom, row.expected.bottom);
    }
}

TEST_F(DesignOptionsTest, MarginsThatCannotBePartedAreRefusedWithTheWayToWriteThem) {
    const std::string kHow =
        "give one length for all four margins, or four as left,right,top,bottom";
    const struct {
        std::string text;
        std::string error;
    } rows[] = {
        {"1,5,2", "--margins \"1,5,2\": " + kHow},
        {"0,5mm,0,5mm,1,5mm,1,5mm", "--margins \"0,5mm,0,5mm,1,5mm,1,5mm\": " + kHow +
                                        " (left;right;top;bottom when they have decimal commas)"},
        {"1;2;3", "--margins \"1;2;3\": " + kHow},
        {"7;", "--margins \"7;\": " + kHow},
        {"1;2;3;4;5", "--margins \"1;2;3;4;5\": " + kHow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ManuscriptDesign design;
        std::string error;
        EXPECT_FALSE(ApplyDesignEdits({{"--margins", row.text}}, kMillimetres, design, error));
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(design, ManuscriptDesign{}) << "nothing read";
    }
}

}  // namespace
