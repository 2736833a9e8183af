// The application object on QApplication: resources, main window and the event loop.
#include "application.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <utility>

#include "first_paint_p.h"
#include "frame_window.h"
#include "platform/core/program_identity.h"
#include "platform/core/string_table.h"
#include "platform/core/validator.h"
#include "validator_message_p.h"

namespace {
TApplication* TheApplication = nullptr;
}

// The session manager's question when the user logs out, answered for as long as the
// application object lives.
struct TApplication::SessionWatch {
    QMetaObject::Connection Connection;
    ~SessionWatch() { QObject::disconnect(Connection); }
};

TApplication::TApplication(std::string name, const ResourceSet& resources)
    : Name(std::move(name)), ResourceTable(resources) {
    TheApplication = this;
    SetProgramResources(ResourceTable);
    SetValidatorMessagePresenter(ShowValidatorMessage);
    // The desktop matches windows to their entry and icon by this id: Wayland by the desktop
    // file name, X11 by the windows' class, which Qt takes from the application's name.
    const std::string& desktopId = RunningProgram().desktopId;
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
    QCoreApplication::setApplicationName(
        QString::fromStdString(desktopId.empty() ? Name : desktopId));
#if QT_CONFIG(sessionmanager)
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        Session = std::make_unique<SessionWatch>();
        Session->Connection = QObject::connect(
            gui, &QGuiApplication::commitDataRequest, gui,
            [this](QSessionManager& manager) {
                // Without leave to ask, nothing is asked and nothing saved: the file stays as
                // it was.
                if (!manager.allowsInteraction()) {
                    return;
                }
                const bool mayEnd = CanEndSession();
                manager.release();
                if (!mayEnd) {
                    manager.cancel();
                }
            },
            Qt::DirectConnection);
    }
#endif
}

TApplication::~TApplication() {
    if (MainWindow) {
        MainWindow->Destroy(0);
        MainWindow.reset();
    }
    if (TheApplication == this) {
        TheApplication = nullptr;
    }
}

bool TApplication::InitInstance() {
    InitMainWindow();
    if (!MainWindow) {
        return false;
    }
    MainWindow->Create();
    // The page's first paint is what the user waits for; the frame's, without a page.
    const TWindow* const page = MainWindow->GetClientWindow();
    QWidget* const painted =
        page != nullptr && page->Widget() != nullptr ? page->Widget() : MainWindow->Widget();
    WhenFirstPainted(*painted, [this] { RunWhenDue(Painted); });
    MainWindow->Widget()->show();
    RunWhenDue(Shown);
    return true;
}

void TApplication::WhenMainWindowShown(std::function<void(TFrameWindow&)> action) {
    Queue(Shown, std::move(action));
}

void TApplication::WhenMainWindowPainted(std::function<void(TFrameWindow&)> action) {
    Queue(Painted, std::move(action));
}

void TApplication::Queue(WaitingActions& waiting, std::function<void(TFrameWindow&)> action) {
    waiting.actions.push_back(std::move(action));
    if (waiting.due) {
        RunWhenDue(waiting);
    }
}

void TApplication::RunWhenDue(WaitingActions& waiting) {
    waiting.due = true;
    for (std::function<void(TFrameWindow&)>& action : std::exchange(waiting.actions, {})) {
        QTimer::singleShot(0, MainWindow->Widget(),
                           [this, action = std::move(action)] { action(*MainWindow); });
    }
}

bool TApplication::CanEndSession() {
    return !MainWindow || MainWindow->CanClose();
}

int TApplication::Run() {
    if (!InitInstance()) {
        return 1;
    }
    const int exitCode = QApplication::exec();
    MainWindow->Destroy(exitCode);
    MainWindow.reset();
    return exitCode;
}

void TApplication::SetMainWindow(std::unique_ptr<TFrameWindow> window) {
    MainWindow = std::move(window);
}

int TApplication::LoadString(unsigned id, char* buffer, int size) const {
    return LoadResourceString(id, buffer, size);
}

std::string TApplication::LoadString(unsigned id) const {
    return LoadResourceString(id);
}

TApplication* GetApplicationObject() {
    return TheApplication;
}

namespace {
template <class Entry>
const Entry* FindById(std::span<const Entry> entries, int id) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [id](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}
}  // namespace

const DialogTemplate* FindDialogResource(int id) {
    return TheApplication ? FindById(TheApplication->Resources().dialogs, id) : nullptr;
}

const MenuTemplate* FindMenuResource(int id) {
    return TheApplication ? FindById(TheApplication->Resources().menus, id) : nullptr;
}

const IconEntry* FindIconResource(int id) {
    return TheApplication ? FindById(TheApplication->Resources().icons, id) : nullptr;
}
