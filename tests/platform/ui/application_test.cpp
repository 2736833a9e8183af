// What the application runs once its main window is there: what waits for the window to be
// shown runs once it is, what waits for the first paint of its page only after that paint, so
// that the first frame the user sees does not wait for it.
#include <gtest/gtest.h>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <memory>

#include "platform/core/resource.h"
#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"
#include "support/event_waits.h"

namespace {

class OneWindowApp : public TApplication {
  public:
    OneWindowApp() : TApplication("Painted", ResourceSet{}) {}

  protected:
    void InitMainWindow() override {
        SetMainWindow(
            std::make_unique<TFrameWindow>(nullptr, "Painted", std::make_unique<TWindow>(nullptr)));
    }
};

// Keeps the paint events from the page while `holding`, counting those it let through.
class PaintHold : public QObject {
  public:
    bool holding = true;
    int held = 0;
    int passed = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        if (holding) {
            ++held;
            return true;
        }
        ++passed;
        return false;
    }
};

bool WaitFor(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, kEventWait);
}

TEST(ApplicationActions, WhatWaitsForThePaintRunsOnlyAfterThePagesFirstPaint) {
    OneWindowApp app;
    ASSERT_TRUE(app.InitInstance());
    QWidget* page = app.GetMainWindow()->GetClientWindow()->Widget();
    // Installed after the application's own watch, so it sees each paint first.
    PaintHold hold;
    page->installEventFilter(&hold);

    bool shown = false;
    int paintsBeforePainted = -1;
    app.WhenMainWindowShown([&](TFrameWindow&) { shown = true; });
    app.WhenMainWindowPainted([&](TFrameWindow&) { paintsBeforePainted = hold.passed; });
    ASSERT_TRUE(WaitFor([&] { return shown && hold.held > 0; }));
    // Further rounds of the loop, with the page's paints still held back.
    page->update();
    ASSERT_TRUE(WaitFor([&] { return hold.held > 1; }));
    EXPECT_EQ(paintsBeforePainted, -1) << "ran before the page was painted";

    hold.holding = false;
    page->update();
    ASSERT_TRUE(WaitFor([&] { return paintsBeforePainted != -1; }));
    EXPECT_EQ(paintsBeforePainted, 1);

    // Asked for once the page has been painted: runs from the loop, with no paint to wait for.
    bool late = false;
    app.WhenMainWindowPainted([&](TFrameWindow&) { late = true; });
    EXPECT_FALSE(late) << "run inside the call, not from the loop";
    EXPECT_TRUE(WaitFor([&] { return late; }));
}

}  // namespace
