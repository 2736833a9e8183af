// TFrameWindow on QMainWindow: the menu from its template, the icon, the client in the middle.
#include "frame_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "application.h"
#include "command_enabler.h"
#include "menu_key_p.h"
#include "qt_icon_p.h"
#include "resource_text_p.h"

namespace {
// The frame's size at its first start, where the screen has room for it.
constexpr QSize kDefaultSize(900, 760);
// How much of the screen's available area the frame itself may take by default.
constexpr double kShareForTheFrame = 0.9;
}  // namespace

class TFrameWidget : public QMainWindow {
  public:
    explicit TFrameWidget(TFrameWindow& owner, QWidget* parent)
        : QMainWindow(parent), Owner(owner) {}

  protected:
    // Files dragged from a file manager are offered to the frame, which hands them on.
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasUrls()) {
            event->acceptProposedAction();
        }
    }
    void dropEvent(QDropEvent* event) override {
        std::vector<std::string> files;
        for (const QUrl& url : event->mimeData()->urls()) {
            if (url.isLocalFile()) {
                files.push_back(url.toLocalFile().toStdString());
            }
        }
        if (files.empty()) {
            return;
        }
        event->acceptProposedAction();
        // Handed on once the drop has ended, so that the file manager is not kept waiting while
        // a message box about the file is open.
        QMetaObject::invokeMethod(
            this, [this, files] { Owner.DropFiles(files); }, Qt::QueuedConnection);
    }

    void closeEvent(QCloseEvent* event) override {
        if (!Owner.CanClose()) {
            event->ignore();
            return;
        }
        event->accept();
        Owner.Destroy(0);
        TApplication* app = GetApplicationObject();
        if (app != nullptr && app->GetMainWindow() == &Owner) {
            QCoreApplication::quit();
        }
    }

  private:
    TFrameWindow& Owner;
};

TFrameWindow::TFrameWindow(TWindow* parent, std::string title, std::unique_ptr<TWindow> client,
                           bool)
    : TWindow(parent, std::move(title)), Client(std::move(client)) {}

TFrameWindow::~TFrameWindow() {
    // The client's widget sits inside the frame's: it goes first.
    Client.reset();
}

std::unique_ptr<QWidget> TFrameWindow::CreateWidget(QWidget* parentWidget) {
    auto frame = std::make_unique<TFrameWidget>(*this, parentWidget);
    frame->setWindowTitle(QString::fromStdString(Title));
    PlaceAtDefault(*frame, kDefaultSize);
    return frame;
}

void TFrameWindow::PlaceAtDefault(int width, int height) {
    if (Widget() != nullptr) {
        PlaceAtDefault(*Widget(), QSize(width, height));
    }
}

// The window manager's title bar and borders come around the frame's own size, and at a large
// scale factor they take a good part of a small screen: a tenth of the room is left for them, so
// the whole window with its frame stands inside the screen's available area.
void TFrameWindow::PlaceAtDefault(QWidget& frame, QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        frame.resize(size);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() * kShareForTheFrame;
    QRect place(QPoint(), size.boundedTo(room).expandedTo(QSize(1, 1)));
    place.moveCenter(available.center());
    frame.setGeometry(place);
}

void TFrameWindow::SetupWindow() {
    BuildMenu();
    Widget()->setAcceptDrops(AcceptsFiles);
    if (IconId != 0) {
        Widget()->setWindowIcon(IconFromResource(IconId));
    }
    if (Client) {
        Client->Create();
        static_cast<QMainWindow*>(Widget())->setCentralWidget(Client->OuterWidget());
    }
    // The status line is there from the start, one height whatever it shows, so the view above
    // it keeps its height when a note or a field comes or goes.
    static_cast<QMainWindow*>(Widget())->statusBar()->show();
    UpdateMenuChecks();
}

void TFrameWindow::AssignMenu(int menuId) {
    MenuId = menuId;
    if (Widget() != nullptr) {
        BuildMenu();
    }
}

void TFrameWindow::DragAcceptFiles(bool accept) {
    AcceptsFiles = accept;
    if (Widget() != nullptr) {
        Widget()->setAcceptDrops(accept);
    }
}

void TFrameWindow::DropFiles(const std::vector<std::string>& files) {
    if (AcceptsFiles && Client) {
        Client->EvDropFiles(files);
    }
}

void TFrameWindow::SetIcon(TApplication*, int iconId) {
    IconId = iconId;
    if (Widget() != nullptr) {
        Widget()->setWindowIcon(IconFromResource(IconId));
    }
}

void TFrameWindow::BuildMenu() {
    const MenuTemplate* menu = FindMenuResource(MenuId);
    auto* frame = static_cast<QMainWindow*>(Widget());
    if (menu == nullptr || frame == nullptr) {
        return;
    }
    QMenuBar* bar = frame->menuBar();
    bar->clear();
    // A key runs one item: a second row with the same key would make it ambiguous, and Qt then
    // runs neither.
    std::set<MenuKey> keysGiven{MenuKey::None};
    for (const PopupTemplate& popup : menu->popups) {
        QMenu* pulldown = bar->addMenu(ResourceText(popup.text));
        QObject::connect(pulldown, &QMenu::aboutToShow, frame,
                         [this] { UpdateMenuChecks(MenuAsked::ToBeShown); });
        for (const MenuItemTemplate& item : popup.items) {
            if (item.separator) {
                pulldown->addSeparator();
                continue;
            }
            QAction* action = pulldown->addAction(ResourceText(item.text));
            action->setData(item.id);
            if (keysGiven.insert(item.key).second) {
                action->setShortcut(MenuKeySequence(item.key));
            }
            QObject::connect(action, &QAction::triggered, frame,
                             [this, id = item.id] { RouteCommand(id); });
        }
    }
}

void TFrameWindow::RouteCommand(unsigned id) {
    if (!Client || !Client->DispatchCommand(id)) {
        DispatchCommand(id);
    }
    UpdateMenuChecks();
}

// Asks the client, then the frame, about each item: a command that has a check mark shows it
// as they say, before the menu is seen and once a command has changed what it shows; the text
// and the showing of an item likewise.
void TFrameWindow::UpdateMenuChecks(MenuAsked asked) {
    auto* frame = static_cast<QMainWindow*>(Widget());
    if (frame == nullptr) {
        return;
    }
    for (QAction* popup : frame->menuBar()->actions()) {
        for (QAction* item :
             popup->menu() != nullptr ? popup->menu()->actions() : QList<QAction*>{}) {
            if (item->isSeparator()) {
                continue;
            }
            TCommandEnabler enabler(item->data().toUInt(), asked == MenuAsked::ToBeShown);
            if (Client) {
                Client->EvCommandEnable(enabler);
            }
            EvCommandEnable(enabler);
            if (const std::optional<bool> checked = enabler.GetCheck()) {
                item->setCheckable(true);
                item->setChecked(*checked);
            }
            if (const std::optional<std::string>& text = enabler.GetText()) {
                item->setText(QString::fromStdString(*text));
            }
            if (const std::optional<bool> shown = enabler.GetShown()) {
                item->setVisible(*shown);
            }
        }
    }
}

TCommandHandler TFrameWindow::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<TFrameWindow>, 1> kCommands{{
        {CM_EXIT, &TFrameWindow::CmExit},
    }};
    return FindInTableOrBase<TWindow>(this, kCommands, id);
}

bool TFrameWindow::CanClose() {
    return (!Client || Client->CanClose()) && TWindow::CanClose();
}

void TFrameWindow::CmExit() {
    CloseWindow();
}

bool TFrameWindow::CloseWindow() {
    return Widget() != nullptr && Widget()->close();
}

void TFrameWindow::Destroy(int retVal) {
    if (Destroyed) {
        return;
    }
    Destroyed = true;
    if (Client) {
        Client->Destroy(retVal);
    }
    TWindow::Destroy(retVal);
}
