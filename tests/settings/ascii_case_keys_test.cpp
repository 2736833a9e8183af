// The settings file's sections, keys and words read in any case in a Turkish locale too, where
// the C library's tolower leaves "I" as it is: "SystemJoin=LINE" was once read as no join at all.
#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/settings_file.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

constexpr char kName[] = "korvel.ini";

TEST(SettingsInTurkishLocale, WordsKeysAndSectionsReadInAnyCase) {
    const std::string unfit = TurkishLocaleUnfit();
    if (!unfit.empty()) {
        GTEST_SKIP() << unfit;
    }
    const ScopedProcessLocale turkish(kTurkishLocale);
    ASSERT_TRUE(turkish.Loaded);
    const struct {
        const char* name;
        const char* text;
        SystemJoin join;
        BarLineSpan barLines;
        PageView view;
    } rows[] = {
        {"words in capitals",
         "[Defaults]\nSystem=5+5\nSystemJoin=LINE\nBarLines=SYSTEM\n[Window]\nView=WHOLEPAGE\n",
         SystemJoin::Line, BarLineSpan::System, PageView::WholePage},
        {"sections and keys in capitals",
         "[DEFAULTS]\nSYSTEM=5+5\nSYSTEMJOIN=Line\nBARLINES=Staves\n[WINDOW]\nVIEW=WholePage\n",
         SystemJoin::Line, BarLineSpan::EachStave, PageView::WholePage},
        {"bracket and between", "[defaults]\nsystem=5+5+5\nsystemjoin=BRACKET\nbarlines=BETWEEN\n",
         SystemJoin::Bracket, BarLineSpan::BetweenStaves, PageView::TrueSize},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder temp;
        const std::string program = temp.Path() + "program/";
        QDir().mkpath(QString::fromStdString(program));
        temp.Write(program + kName, row.text);
        SettingsFile settings(program, kName);
        ManuscriptDesign design;
        settings.ReadDesign(design);
        EXPECT_EQ(settings.UnreadableStyleKeys(), std::vector<std::string>{});
        EXPECT_FALSE(settings.StyleUnreadable());
        EXPECT_GT(design.Style.StaveCount, 1);
        EXPECT_EQ(design.Style.Join, row.join);
        EXPECT_EQ(design.Style.BarLines, row.barLines);
        EXPECT_EQ(settings.ReadPageView(), row.view);
    }
}

}  // namespace
