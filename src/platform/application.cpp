// The application object on QApplication: resources, main window and the event loop.
#include "application.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "frame_window.h"

namespace {
TApplication* TheApplication = nullptr;
}

TApplication::TApplication(std::string name, const ResourceSet& resources)
    : Name(std::move(name)), ResourceTable(resources) {
    TheApplication = this;
    QCoreApplication::setApplicationName(QString::fromStdString(Name));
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
    MainWindow->Widget()->show();
    return true;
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
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const std::string text = LoadString(id);
    const auto length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

std::string TApplication::LoadString(unsigned id) const {
    for (const StringEntry& entry : ResourceTable.strings) {
        if (entry.id == id) {
            return std::string(entry.text);
        }
    }
    return {};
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
