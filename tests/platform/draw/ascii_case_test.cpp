// Names compare with ASCII case folding in every locale: in a Turkish one the C library's tolower
// leaves "I" as it is (its small letter is the dotless "ı"), which once kept "IN" from meeting
// "in". Each case runs with the C library's locale set to tr_TR.UTF-8, as the programs set the
// user's.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "platform/core/lower_case.h"
#include "platform/core/profile.h"
#include "platform/draw/device_pages.h"
#include "platform/draw/paper_names.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

class TurkishLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string unfit = TurkishLocaleUnfit();
        if (!unfit.empty()) {
            GTEST_SKIP() << unfit;
        }
        Turkish.emplace(kTurkishLocale);
        ASSERT_TRUE(Turkish->Loaded);
        // The locale is the one that misread names: otherwise the cases below prove nothing.
        ASSERT_EQ(std::tolower('I'), 'I');
    }

    std::optional<ScopedProcessLocale> Turkish;
};

TEST_F(TurkishLocaleTest, LowerCaseFoldsAsciiLettersOnly) {
    const struct {
        const char* given;
        const char* lowered;
    } rows[] = {
        {"IN", "in"},
        {"PIANO", "piano"},
        {"LINE", "line"},
        {"8.5 X 11 IN", "8.5 x 11 in"},
        {"Whole Page", "whole page"},
        {"AZ az 09 @[`{", "az az 09 @[`{"},
        // Letters of other scripts stay as they are, the Turkish capital dotted I among them.
        {"\xc4\xb0N \xc3\x84\xc3\x96\xc3\x9c \xe2\x84\xaa",
         "\xc4\xb0n \xc3\x84\xc3\x96\xc3\x9c \xe2\x84\xaa"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LowerCase(row.given), row.lowered) << row.given;
    }
}

TEST_F(TurkishLocaleTest, NamesMeetWhateverTheCaseOfTheirAsciiLetters) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } rows[] = {
        {"SystemJoin", "SYSTEMJOIN", true},
        {"Window", "wInDoW", true},
        {"in", "IN", true},
        {"in", "in ", false},
        {"i", "\xc4\xb0", false},      // the Turkish capital is no ASCII letter
        {"k", "\xe2\x84\xaa", false},  // nor is the Kelvin sign, which Unicode folds to "k"
        {"", "", true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SameNameInAnyCase(row.a, row.b), row.same) << row.a << " / " << row.b;
    }
}

TEST_F(TurkishLocaleTest, ProfileSectionsAndKeysMeetInAnyCase) {
    TempFolder folder;
    const std::string file =
        folder.Write("korvel.ini", "[DEFAULTS]\nSYSTEMJOIN=LINE\n[window]\nview=Whole Page\n");
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } rows[] = {
        {"Defaults", "SystemJoin", "LINE"},
        {"defaults", "systemjoin", "LINE"},
        {"Window", "VIEW", "Whole Page"},
        {"Defaults", "View", "none"},
    };
    for (const auto& row : rows) {
        char buffer[64] = "";
        GetPrivateProfileString(row.section, row.key, "none", buffer, sizeof buffer, file);
        EXPECT_STREQ(buffer, row.value) << row.section << " " << row.key;
    }
    // A write finds the key in its section in any case, and replaces it in place.
    ASSERT_TRUE(WritePrivateProfileString("Defaults", "SystemJoin", "brace", file));
    EXPECT_EQ(TempFolder::Read(file), "[DEFAULTS]\nSYSTEMJOIN=brace\n[window]\nview=Whole Page\n");
}

TEST_F(TurkishLocaleTest, StandardPapersAreFoundInAnyCase) {
    const struct {
        const char* typed;
        std::int16_t code;  // the classic paper code; 0 for none
    } rows[] = {
        {"LETTER", 1}, {"letter", 1}, {"Legal", 5},   {"LEGAL", 5},
        {"a4", 9},     {"A4", 9},     {"LETTERS", 0}, {"LETTER\xc4\xb0", 0},
    };
    for (const auto& row : rows) {
        const std::optional<DevMode> setup = StandardPaperSetup(row.typed);
        EXPECT_EQ(setup ? setup->dmPaperSize : 0, row.code) << row.typed;
    }
}

// The device pages' names hold an "I" and an "i": the locale's folding would lose them both.
TEST_F(TurkishLocaleTest, DevicePagesAreFoundInAnyCase) {
    const struct {
        const char* typed;
        const char* key;  // null for none
    } rows[] = {
        {"KINDLESCRIBE", "KindleScribe"},
        {"kindle scribe", "KindleScribe"},
        {"IPADPRO12.9", "iPadPro12.9"},
        {"REMARKABLE 2", "reMarkable2"},
        {"K\xc4\xb0NDLESCR\xc4\xb0"
         "BE",
         nullptr},
    };
    for (const auto& row : rows) {
        const DevicePage* page = FindDevicePage(row.typed);
        EXPECT_STREQ(page ? page->key : nullptr, row.key) << row.typed;
    }
}

}  // namespace
