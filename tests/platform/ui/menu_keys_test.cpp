// The keys of a frame's menu: each shown as the platform's combination, and each running its
// command once with the menu closed, also when two pop-ups hold the same item.
#include <gtest/gtest.h>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resource.h"
#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"
#include "support/event_waits.h"

namespace {

constexpr unsigned kZoom = 7;
constexpr unsigned kQuiet = 8;

constexpr std::array<MenuItemTemplate, 2> kView{{
    {"&Actual size", kZoom, false, MenuKey::ActualSize},
    {"&Quiet", kQuiet},
}};
// The same item again in another pop-up, as Print Setup stands in two.
constexpr std::array<MenuItemTemplate, 1> kOther{{
    {"&Actual size", kZoom, false, MenuKey::ActualSize},
}};
constexpr std::array<PopupTemplate, 2> kPopups{{{"&View", kView}, {"&Other", kOther}}};
constexpr std::array<MenuTemplate, 1> kMenus{{{1, kPopups}}};
const ResourceSet kResources{kMenus, {}, {}, {}};

class CountingClient : public TWindow {
  public:
    CountingClient() : TWindow(nullptr) {}
    TCommandHandler Find(unsigned id) override {
        static constexpr std::array<TCommandEntry<CountingClient>, 1> kCommands{{
            {kZoom, &CountingClient::CmZoom},
        }};
        if (TCommandHandler handler = FindInTable(this, kCommands, id)) {
            return handler;
        }
        return TWindow::Find(id);
    }
    void CmZoom() { ++Zooms; }
    int Zooms = 0;
};

TEST(MenuKeys, AKeyInTwoPopupsRunsItsCommandOnce) {
    TApplication app("Keys", kResources);
    auto owned = std::make_unique<CountingClient>();
    CountingClient& client = *owned;
    TFrameWindow frame(nullptr, "Keys", std::move(owned));
    frame.AssignMenu(1);
    frame.Create();
    frame.Widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.Widget(), kEventWait));

    std::vector<std::string> shown;
    for (QAction* popup : static_cast<QMainWindow*>(frame.Widget())->menuBar()->actions()) {
        for (QAction* item : popup->menu()->actions()) {
            shown.push_back(item->shortcut().toString().toStdString());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Ctrl+0", "", ""}));

    QTest::keyClick(frame.Widget(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(client.Zooms, 1);
    frame.Widget()->hide();
}

}  // namespace
