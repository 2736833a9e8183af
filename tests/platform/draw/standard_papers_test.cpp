// Our table of standard papers against the toolkit's own: every paper QPageSize knows, with its
// key, name, classic code and size to the micrometre and the point; and the paper a size stands
// for, matched as QPageSize matches it, for sizes on, near and between the standard ones.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QSizeF>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/draw/paper_names.h"
#include "platform/draw/standard_papers_p.h"

namespace {

std::int32_t Micrometres(double millimetres) {
    return static_cast<std::int32_t>(std::lround(millimetres * 1000.0));
}

TEST(StandardPapersTest, EveryRowIsTheToolkitsPaper) {
    std::set<int> seen;
    for (const StandardPaper& row : StandardPaperTable()) {
        SCOPED_TRACE(row.key);
        const QPageSize paper(static_cast<QPageSize::PageSizeId>(row.toolkitId));
        ASSERT_TRUE(paper.isValid());
        EXPECT_TRUE(seen.insert(row.toolkitId).second) << "a paper twice";
        EXPECT_EQ(paper.key().toStdString(), row.key);
        EXPECT_EQ(paper.name().toStdString(), row.name);
        EXPECT_EQ(paper.windowsId(), row.paperCode);
        const QSizeF millimetres = paper.size(QPageSize::Millimeter);
        EXPECT_EQ(Micrometres(millimetres.width()), row.width);
        EXPECT_EQ(Micrometres(millimetres.height()), row.height);
        // The table's micrometres are the toolkit's millimetres exactly, not a rounding of them.
        EXPECT_DOUBLE_EQ(row.width / 1000.0, millimetres.width());
        EXPECT_DOUBLE_EQ(row.height / 1000.0, millimetres.height());
        EXPECT_EQ(paper.sizePoints().width(), row.widthPoints);
        EXPECT_EQ(paper.sizePoints().height(), row.heightPoints);
        EXPECT_EQ(paper.definitionUnits() == QPageSize::Millimeter,
                  row.unit == PaperUnit::Millimetre);
    }
    // And no paper of the toolkit's is missing from it, in the toolkit's order.
    std::vector<int> expected;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (QPageSize(static_cast<QPageSize::PageSizeId>(id)).isValid()) {
            expected.push_back(id);
        }
    }
    std::vector<int> ids;
    for (const StandardPaper& row : StandardPaperTable()) {
        ids.push_back(row.toolkitId);
    }
    EXPECT_EQ(ids, expected);
}

// The sizes to match: every standard paper's, a little off it each way (inside and outside the
// toolkit's tolerance of 3 points), turned to landscape, and sizes of their own.
std::vector<std::pair<std::int32_t, std::int32_t>> SizesToMatch() {
    std::vector<std::pair<std::int32_t, std::int32_t>> sizes = {
        {100000, 150000}, {211300, 299000}, {1234567, 1500001}, {1, 1}, {1000000, 2999999}};
    for (const StandardPaper& paper : StandardPaperTable()) {
        for (const std::int32_t off : {0, 400, -400, 900, -900, 1100, -1500, 2000}) {
            sizes.emplace_back(paper.width + off, paper.height);
            sizes.emplace_back(paper.width, paper.height - off);
            sizes.emplace_back(paper.width + off, paper.height + off);
        }
        sizes.emplace_back(paper.height, paper.width);
    }
    return sizes;
}

TEST(StandardPapersTest, ASizeStandsForThePaperTheToolkitTakesItFor) {
    for (const auto& [width, height] : SizesToMatch()) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " um");
        const QPageSize qt(QSizeF(width / 1000.0, height / 1000.0), QPageSize::Millimeter);
        const SheetPaper ours = PaperOfSize(width, height);
        EXPECT_EQ(ours.Key(), qt.key().toStdString());
        const QSizeF millimetres = qt.size(QPageSize::Millimeter);
        EXPECT_EQ(ours.width, Micrometres(millimetres.width()));
        EXPECT_EQ(ours.height, Micrometres(millimetres.height()));
        const DevMode setup = PortraitSetup(ours);
        EXPECT_EQ(setup.dmPaperSize, qt.windowsId());
        EXPECT_EQ(setup.dmPaperWidth, std::lround(millimetres.width() * 10.0));
        EXPECT_EQ(setup.dmPaperLength, std::lround(millimetres.height() * 10.0));
    }
}

// A name finds the first paper with that key or that name, as the toolkit's list gives them.
TEST(StandardPapersTest, NamesFindTheToolkitsFirstPaperOfThatName) {
    std::vector<std::string> keys;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize paper(static_cast<QPageSize::PageSizeId>(id));
        if (paper.isValid()) {
            keys.push_back(paper.key().toStdString());
        }
    }
    EXPECT_EQ(StandardPaperNames(), keys);
    // ISO B5 comes before JIS B5, whose key is "B5": ISO B5's name wins.
    const std::vector<std::pair<std::string, QPageSize::PageSizeId>> rows = {
        {"a4", QPageSize::A4},        {"Letter / ANSI A", QPageSize::Letter},
        {"JIS B5", QPageSize::JisB5}, {"B5", QPageSize::B5},
        {"isob5", QPageSize::B5},     {"Envelope Monarch", QPageSize::EnvelopeMonarch},
        {"LEDGER", QPageSize::Ledger}};
    for (const auto& [name, id] : rows) {
        SCOPED_TRACE(name);
        const std::optional<DevMode> setup = StandardPaperSetup(name);
        ASSERT_TRUE(setup);
        const QPageSize paper(id);
        const QSizeF millimetres = paper.size(QPageSize::Millimeter);
        EXPECT_EQ(setup->dmPaperSize, paper.windowsId());
        EXPECT_EQ(setup->dmPaperWidth, std::lround(millimetres.width() * 10.0));
        EXPECT_EQ(setup->dmPaperLength, std::lround(millimetres.height() * 10.0));
        EXPECT_EQ(setup->dmOrientation, DMORIENT_PORTRAIT);
    }
    EXPECT_FALSE(StandardPaperSetup("Custom"));
}

}  // namespace
