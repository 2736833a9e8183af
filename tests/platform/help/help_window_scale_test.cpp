// The help window at twice the scale: each book's tabs and contents entries measured again in a
// run of this test program started under QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include "support/scaled_run.h"

namespace {

TEST(HelpWindowScaleTest, EveryBookShowsItsTabsAndContentsWholeAtScaleTwo) {
    if (InScaledRun()) {
        GTEST_SKIP() << "the run at scale 2 itself";
    }
    ExpectPassAtScale("TranslatedBooksTest.TheHelpWindowShowsEveryTabAndContentsEntryWhole", 1,
                      "2");
}

}  // namespace
