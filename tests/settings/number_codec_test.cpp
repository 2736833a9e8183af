// The settings file's numbers read as the classic "%ld" and "%lu" scans read them, and written
// as "%d", "%ld" and "%lu" print them, at the edges of their 32 and 16 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/number_codec.h"

namespace {

TEST(NumberCodec, ReadsTheFirstNumberAsALong) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"42", 42},
        {" \t\n42", 42},  // white space before the number is passed over
        {"+7", 7},
        {"-7", -7},
        {"12abc", 12},  // the number ends where the digits do
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},   // does not fit 32 bits
        {"-2147483649", std::nullopt},  // nor does this
        {"99999999999999999999", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"- 5", std::nullopt},  // the sign must touch the digits
    };
    for (const auto& row : cases) {
        EXPECT_EQ(LongOfText(row.text), row.value) << '"' << row.text << '"';
    }
}

// "%lu" into 32 bits, kept as the signed pattern of those bits.
TEST(NumberCodec, ReadsUnsignedLongsAsTheirBitPatterns) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},           {"4294967295", -1},
        {"4294967292", -4}, {"2147483648", INT32_MIN},
        {"-1", -1},                                        // a minus sign negates modulo 2^32
        {"-4294967295", 1}, {"4294967296", std::nullopt},  // more than 32 bits
    };
    for (const auto& row : cases) {
        std::size_t position = 0;
        const std::optional<NumberAtStart> number = ScanNumber(row.text, position);
        ASSERT_TRUE(number) << row.text;
        EXPECT_EQ(AsUnsignedLongPattern(*number), row.value) << row.text;
    }
}

// Four margins in one text: each scan starts where the last one stopped.
TEST(NumberCodec, ScansNumbersOneAfterAnother) {
    const std::string text = "1 -2\t30x 4";
    std::size_t position = 0;
    std::vector<std::int64_t> read;
    while (const std::optional<NumberAtStart> number = ScanNumber(text, position)) {
        read.push_back(number->Value());
    }
    EXPECT_EQ(read, (std::vector<std::int64_t>{1, -2, 30}));
    EXPECT_EQ(text.substr(position), "x 4");
}

// The classic 16-bit profile integer: the number's low 16 bits.
TEST(NumberCodec, ReadsIntegersCutTo16Bits) {
    const struct {
        const char* text;
        std::optional<std::int16_t> value;
    } cases[] = {
        {"5", 5},     {"-5", -5},    {"32767", 32767},        {"32768", -32768},
        {"65537", 1}, {"3units", 3}, {"units", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(IntOfText(row.text), row.value) << '"' << row.text << '"';
    }
}

TEST(NumberCodec, WritesAsPrintfDoes) {
    EXPECT_EQ(IntText(-32768), "-32768");
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(LongText(INT32_MIN), "-2147483648");
    EXPECT_EQ(LongText(2147483647), "2147483647");
    EXPECT_EQ(UnsignedLongPatternText(-1), "4294967295");
    EXPECT_EQ(UnsignedLongPatternText(INT32_MIN), "2147483648");
    EXPECT_EQ(UnsignedLongPatternText(12700), "12700");
}

// What is written reads back as the same value, at the edges of each width.
TEST(NumberCodec, WrittenNumbersReadBackTheSame) {
    for (const std::int32_t value : {INT32_MIN, -1, 0, 1, 2147483647}) {
        EXPECT_EQ(LongOfText(LongText(value)), value);
        std::size_t position = 0;
        const std::optional<NumberAtStart> number =
            ScanNumber(UnsignedLongPatternText(value), position);
        ASSERT_TRUE(number);
        EXPECT_EQ(AsUnsignedLongPattern(*number), value);
    }
    for (const std::int16_t value : {std::int16_t{-32768}, std::int16_t{0}, std::int16_t{32767}}) {
        EXPECT_EQ(IntOfText(IntText(value)), value);
    }
}

}  // namespace
