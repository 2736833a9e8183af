// The options a job is handed to the print system with, from the printer record: the paper's
// key, copies with collation, the sides the sheets are printed on, and the orientation.
#include <gtest/gtest.h>

#include <QPageSize>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/print/job_options_p.h"
#include "platform/print/print_device_p.h"
#include "support/case_names.h"

namespace {

struct JobOptionsRow {
    const char* name;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    PrintDevice::Sides sides;
    int copies;
    bool collate;
    CupsOptions expected;
};

class JobOptionsTest : public ::testing::TestWithParam<JobOptionsRow> {};

TEST_P(JobOptionsTest, GiveThePaperCopiesSidesAndOrientation) {
    const JobOptionsRow& row = GetParam();
    PrintDevice device;
    device.queue = QStringLiteral("office");
    device.paper = QPageSize(row.paper);
    device.orientation = row.orientation;
    device.sides = row.sides;
    EXPECT_EQ(JobOptions(device, row.copies, row.collate), row.expected);
}

using Sides = PrintDevice::Sides;
constexpr auto kPortrait = QPageLayout::Portrait;
constexpr auto kLandscape = QPageLayout::Landscape;

// Two-sided printing turns the sheet on the long edge in portrait and on the short edge in
// landscape when the printer is left to choose, so that the back of a page reads the same way
// up as its front.
INSTANTIATE_TEST_SUITE_P(
    Rows, JobOptionsTest,
    ::testing::Values(
        JobOptionsRow{"one copy one sided",
                      QPageSize::A4,
                      kPortrait,
                      Sides::OneSided,
                      1,
                      true,
                      {{"media", "A4"}, {"sides", "one-sided"}}},
        JobOptionsRow{
            "collated copies",
            QPageSize::Letter,
            kPortrait,
            Sides::OneSided,
            3,
            true,
            {{"media", "Letter"}, {"copies", "3"}, {"Collate", "True"}, {"sides", "one-sided"}}},
        JobOptionsRow{"uncollated copies",
                      QPageSize::A4,
                      kPortrait,
                      Sides::OneSided,
                      2,
                      false,
                      {{"media", "A4"}, {"copies", "2"}, {"sides", "one-sided"}}},
        JobOptionsRow{"two sided as the printer chooses in portrait",
                      QPageSize::A5,
                      kPortrait,
                      Sides::TwoSidedAuto,
                      1,
                      true,
                      {{"media", "A5"}, {"sides", "two-sided-long-edge"}}},
        JobOptionsRow{"two sided as the printer chooses in landscape",
                      QPageSize::A4,
                      kLandscape,
                      Sides::TwoSidedAuto,
                      1,
                      true,
                      {{"media", "A4"}, {"sides", "two-sided-short-edge"}, {"landscape", ""}}},
        JobOptionsRow{"long edge in landscape",
                      QPageSize::A4,
                      kLandscape,
                      Sides::TwoSidedLongEdge,
                      1,
                      true,
                      {{"media", "A4"}, {"sides", "two-sided-long-edge"}, {"landscape", ""}}},
        JobOptionsRow{"short edge in portrait",
                      QPageSize::Legal,
                      kPortrait,
                      Sides::TwoSidedShortEdge,
                      1,
                      true,
                      {{"media", "Legal"}, {"sides", "two-sided-short-edge"}}}),
    RowName());

}  // namespace
