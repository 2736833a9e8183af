// The number of staves as its field shows and reads it: no number wraps around.
#include "layout/staves_count.h"

#include <gtest/gtest.h>

namespace {

TEST(StavesCount, ReadsAnUnsignedNumberWithoutWrapping) {
    const struct {
        const char* text;
        bool read;
        std::int16_t count;
    } rows[] = {
        {"12", true, 12},
        {" +5", true, 5},
        {"0500", true, 500},
        {"5a", true, 5},
        {"32767", true, 32767},
        {"70000", true, 32767},
        {"4294967297", true, 32767},  // 2^32 + 1 must not wrap to 1
        {"99999999999999999999999", true, 32767},
        {"", false, -1},
        {"   ", false, -1},
        {"+", false, -1},
        {"abc", false, -1},
        {"-5", false, -1},
    };
    for (const auto& row : rows) {
        std::int16_t count = -1;
        EXPECT_EQ(ReadStavesCount(row.text, count), row.read) << '"' << row.text << '"';
        EXPECT_EQ(count, row.count) << '"' << row.text << '"';
    }
}

TEST(StavesCount, ShowsTheCountAsAnUnsigned16BitNumber) {
    EXPECT_EQ(StavesCountText(2), "2");
    EXPECT_EQ(StavesCountText(32767), "32767");
    EXPECT_EQ(StavesCountText(-5), "65531");  // a count from a settings file edited by hand
}

}  // namespace
