/*
 * Finds the ruled lines of the image and compares each one's top row and both ends with the pixels
 * its millimetres give.
 */
#include "support/true_size.h"

#include <gtest/gtest.h>

#include <QImage>

#include "support/pdf_lines.h"

void ExpectThreeStavesAtTrueSize(const QImage& image, double pageWidthMm, double pixelsPerMmX,
                                 double pixelsPerMmY) {
    // 15 lines of three staves, each from the left margin to the right margin of the page.
    const std::vector<RuledLine> lines = FindRuledLines(image);
    ASSERT_EQ(lines.size(), 15u);
    for (int stave = 0; stave < 3; ++stave) {
        for (int line = 0; line < 5; ++line) {
            const RuledLine& ruled = lines[stave * 5 + line];
            // The third line of the second stave lies at 25.4 + 20 + 4 = 49.4 mm.
            const double mm = 25.4 + 20.0 * stave + 2.0 * line;
            EXPECT_NEAR(ruled.top, mm * pixelsPerMmY, 1.0) << stave << " " << line;
            EXPECT_NEAR(ruled.firstColumn, 25.4 * pixelsPerMmX, 1.0) << stave << " " << line;
            EXPECT_NEAR(ruled.lastColumn, (pageWidthMm - 25.4) * pixelsPerMmX, 1.5)
                << stave << " " << line;
        }
    }
}
