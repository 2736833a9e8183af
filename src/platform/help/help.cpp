// WinHelp: the classic help calls, answered by the one help window this program opens, and the
// messages that say why a help file cannot be shown.
#include "help.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "help_cache_p.h"
#include "help_collection_p.h"
#include "help_module_p.h"
#include "help_placement_p.h"
#include "platform/core/shown_text.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box_p.h"
#include "platform/ui/qt_handles_p.h"
#include "platform/core/translations_p.h"

namespace {

// A window that asked for the help and has not quit it since. A window that is gone without
// quitting no longer holds the help open; a handle that names no window holds it until it quits.
struct HelpOpener {
    HWND handle = nullptr;
    QPointer<QWidget> widget;
    bool named = false;  // whether the handle named a live window when it asked

    bool Gone() const { return named && widget.isNull(); }
};

// The help this program has opened.
struct HelpSession {
    QString collection;
    std::unique_ptr<HelpBook> book;
    std::vector<HelpOpener> openers;
};

std::unique_ptr<HelpSession>& Session() {
    static std::unique_ptr<HelpSession> session;
    return session;
}

WinHelpRecorder& Recorder() {
    static WinHelpRecorder recorder;
    return recorder;
}

// The file where the help window keeps its place; empty keeps nothing.
std::string& SettingsFile() {
    static std::string fileName;
    return fileName;
}

void CloseHelp() {
    std::unique_ptr<HelpSession>& session = Session();
    if (session != nullptr && session->book->Window().isVisible()) {
        KeepHelpGeometry(session->book->Window(), SettingsFile());
    }
    session.reset();
}

void NoteOpener(HelpSession& session, HWND window) {
    const bool known =
        std::any_of(session.openers.begin(), session.openers.end(),
                    [window](const HelpOpener& opener) { return opener.handle == window; });
    if (!known) {
        QWidget* widget = WidgetFromHandle(window);
        session.openers.push_back({window, widget, widget != nullptr});
    }
}

// The classic quit: `window` lets go of the help, which closes when no window holds it open.
void QuitHelpFor(HWND window) {
    HelpSession* session = Session().get();
    if (session == nullptr) {
        return;
    }
    std::erase_if(session->openers, [window](const HelpOpener& opener) {
        return opener.handle == window || opener.Gone();
    });
    if (session->openers.empty()) {
        CloseHelp();
    }
}

std::string ApplicationName() {
    const TApplication* application = GetApplicationObject();
    return application != nullptr ? application->GetName() : std::string("Help");
}

// Tells the user, as a help engine does, why the help cannot be shown.
void ReportHelpProblem(HWND window, const QString& text) {
    MessageBox(window, EscapeControlBytes(text.toStdString()), ApplicationName(),
               MB_OK | MB_ICONEXCLAMATION);
}

// The session for `helpFile`, opening it (and closing any other) when needed; null after the
// user has been told why it cannot be opened.
HelpSession* SessionFor(HWND window, const std::string& helpFile) {
    const HelpCollectionSearch search = FindHelpCollection(helpFile, ProgramLanguage());
    const QString& found = search.found;
    if (found.isEmpty()) {
        const QString besideProgram =
            search.folders[0].isEmpty() ? QStringLiteral(".") : search.folders[0];
        ReportHelpProblem(window,
                          QCoreApplication::translate(
                              "Help", "Cannot find the help file %1. It belongs in %2 or in %3.")
                              .arg(search.name, QDir::toNativeSeparators(besideProgram),
                                   QDir::toNativeSeparators(search.folders[1])));
        return nullptr;
    }
    std::unique_ptr<HelpSession>& session = Session();
    if (session != nullptr && session->collection == found) {
        return session.get();
    }
    CloseHelp();

    // The help module is loaded at the first request, so that start-up loads no Qt Help.
    QString problem;
    std::string loadFailure;
    const HelpModuleTable* module = LoadHelpModule(loadFailure);
    const QString title = GetApplicationObject() != nullptr
                              ? QCoreApplication::translate("Help", "%1 Help")
                                    .arg(QString::fromStdString(GetApplicationObject()->GetName()))
                              : QCoreApplication::translate("Help", "Help");
    std::unique_ptr<HelpBook> book;
    if (module != nullptr) {
        book = module->openBook(UsableCollection(found, search.BesideProgram()), title, problem);
    } else {
        problem = QString::fromStdString(loadFailure);
    }
    if (book == nullptr) {
        ReportHelpProblem(window,
                          QCoreApplication::translate("Help", "Cannot open the help file %1. %2")
                              .arg(QDir::toNativeSeparators(found), problem));
        return nullptr;
    }
    // The window must go while the application still exists, not with the static objects.
    qRemovePostRoutine(CloseHelp);
    qAddPostRoutine(CloseHelp);

    auto opened = std::make_unique<HelpSession>();
    opened->collection = found;
    opened->book = std::move(book);
    QWidget& shown = opened->book->Window();
    PlaceHelpWindow(shown, WidgetFromHandle(window), SettingsFile());
    // Closed by the user, the help is no longer any window's: the next quit ends it.
    opened->book->WhenClosed([session = opened.get()] {
        KeepHelpGeometry(session->book->Window(), SettingsFile());
        session->openers.clear();
    });
    session = std::move(opened);
    return session.get();
}

}  // namespace

bool WinHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) {
    if (Recorder()) {
        WinHelpCall call{window, helpFile, command, {}, data};
        if (command == HELP_KEY && data != 0) {
            call.keyword = reinterpret_cast<const char*>(data);
        }
        return Recorder()(call);
    }
    if (command == HELP_QUIT) {
        QuitHelpFor(window);
        return true;
    }
    if ((command != HELP_CONTENTS && command != HELP_KEY) || qApp == nullptr) {
        return false;
    }

    HelpSession* session = SessionFor(window, helpFile);
    if (session == nullptr) {
        return false;
    }
    NoteOpener(*session, window);
    HelpBook& help = *session->book;
    if (command == HELP_CONTENTS) {
        help.ShowContents();
    } else {
        help.ShowKeyword(data != 0 ? QString::fromUtf8(reinterpret_cast<const char*>(data))
                                   : QString());
    }
    help.Present();
    return true;
}

void SetHelpSettingsFile(const std::string& fileName) {
    SettingsFile() = fileName;
}

WinHelpRecorder SetWinHelpRecorder(WinHelpRecorder recorder) {
    return std::exchange(Recorder(), std::move(recorder));
}
