// KorvelPrintout: one page, no page numbers or selection, the whole page drawn on every call.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/korvel_printout.h"
#include "platform/draw/dc.h"

namespace {

class CountingDrawer : public PageDrawer {
  public:
    void DrawStaves(TDC& dc) override { Contexts.push_back(&dc); }
    std::vector<TDC*> Contexts;
};

TEST(KorvelPrintout, OffersNoPagesAndNoSelection) {
    CountingDrawer drawer;
    KorvelPrintout printout("Korvel manuscript paper", &drawer);
    EXPECT_EQ(printout.GetTitle(), "Korvel manuscript paper");
    EXPECT_FALSE(printout.Banding);
    EXPECT_TRUE(printout.ForceAllBands);
    int pages[4] = {7, 8, 9, 10};
    printout.GetDialogInfo(pages[0], pages[1], pages[2], pages[3]);
    for (int value : pages) {
        EXPECT_EQ(value, 0);
    }
    for (int page : {-1, 0, 1, 2, 3}) {
        EXPECT_EQ(printout.HasPage(page), page == 1) << page;
    }
}

TEST(KorvelPrintout, DrawsTheWholePageForEveryBand) {
    CountingDrawer drawer;
    KorvelPrintout printout("Korvel manuscript paper", &drawer);
    QImage sheet(100, 100, QImage::Format_RGB32);
    QPainter painter(&sheet);
    TDC dc(painter, 254, 254);
    printout.SetPrintParams(&dc, TPoint{100, 100});
    TRect bands[] = {{0, 0, 100, 50}, {0, 50, 100, 100}, {0, 0, 0, 0}};
    for (TRect& band : bands) {
        printout.PrintPage(1, band, 0);
    }
    printout.PrintPage(2, bands[0], 0xFFFF);
    ASSERT_EQ(drawer.Contexts.size(), 4u);
    for (TDC* context : drawer.Contexts) {
        EXPECT_EQ(context, &dc);
    }
}

}  // namespace
