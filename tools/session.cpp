// Runs the real program through a scripted session, as a user would, for tools that watch a
// whole run (tools/memcheck): korvel_session STEP... with the steps below, in the given order.
// The program lies in a temporary folder with its own home and configuration folder, and prints
// to a PDF file there; no printer of this machine is asked.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/core/types.h"
#include "platform/ui/frame_window.h"
#include "resources/ids.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"
#include "support/menu.h"
#include "support/modal.h"

namespace {

QWidget* Frame() {
    return GetApplicationObject()->GetMainWindow()->Widget();
}

// OK as a click presses it: the button of control id IDOK in the program's own dialogs, the
// default button in the system's (the Print dialog's Print).
void PressOk(QWidget* modal) {
    if (auto* ok = modal->findChild<QAbstractButton*>(QStringLiteral("control%1").arg(IDOK))) {
        ok->click();
        return;
    }
    for (auto* button : modal->findChildren<QAbstractButton*>()) {
        if (button->property("default").toBool() && button->isEnabled()) {
            button->click();
            return;
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->accept();
    }
}

// Chooses the menu item `id` and presses OK in the dialog it opens; false when none opened.
bool ChooseAndPressOk(unsigned id) {
    bool shown = false;
    WhenModalShown([&shown](QWidget* modal) {
        shown = true;
        PressOk(modal);
    });
    const bool chosen = TriggerMenuItem(Frame(), id);
    ClearModalActions();
    return chosen && shown && QApplication::activeModalWidget() == nullptr;
}

struct Step {
    const char* name;
    const char* what;
    std::function<bool()> run;
};

// Adding a step (another dialog closed with OK, say) is one more row.
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = {
        {"paint", "draws the main window with its preview",
         [] {
             QApplication::processEvents();
             return !Frame()->grab().isNull();
         }},
        {"design", "opens the Manuscript Design dialog and closes it with OK",
         [] { return ChooseAndPressOk(CM_DESIGN); }},
        {"style", "opens the Staff Style dialog and closes it with OK",
         [] { return ChooseAndPressOk(CM_STAFFSTYLE); }},
        {"units", "opens the Default Units dialog and closes it with OK",
         [] { return ChooseAndPressOk(CM_UNITS); }},
        {"save", "saves the manuscript settings",
         [] {
             QFile settings(qEnvironmentVariable("XDG_CONFIG_HOME") + "/korvel/korvel.ini");
             return TriggerMenuItem(Frame(), CM_SAVESETTINGS) &&
                    settings.open(QIODevice::ReadOnly) && settings.readAll().contains("Margins=");
         }},
        {"print", "prints one page to a PDF file through the Print dialog, OK pressed",
         [] {
             const bool printed = ChooseAndPressOk(CM_PRINT);
             const QFileInfo pdf(QDir::home().filePath("Korvel manuscript paper.pdf"));
             return printed && pdf.exists() && pdf.size() > 0;
         }},
        {"exit", "chooses Exit", [] { return TriggerMenuItem(Frame(), CM_EXIT); }},
    };
    return steps;
}

const Step* FindStep(const char* name) {
    for (const Step& step : Steps()) {
        if (std::strcmp(step.name, name) == 0) {
            return &step;
        }
    }
    return nullptr;
}

int Usage() {
    std::fprintf(stderr, "usage: korvel_session STEP...\nsteps:\n");
    for (const Step& step : Steps()) {
        std::fprintf(stderr, "  %-8s %s\n", step.name, step.what);
    }
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<const Step*> session;
    for (int i = 1; i < argc; ++i) {
        const Step* step = FindStep(argv[i]);
        if (step == nullptr) {
            return Usage();
        }
        session.push_back(step);
    }
    if (session.empty()) {
        return Usage();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir folder;
    qputenv("HOME", folder.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toUtf8());
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    QApplication qt(argc, argv);
    SetProgramIdentity(KorvelIdentity("korvel"));
    SetProgramPaths((folder.path() + "/korvel").toStdString());

    int failed = 0;
    // Each step runs from inside the program's own message loop, once the window is up.
    QTimer::singleShot(0, [&session, &failed] {
        for (const Step* step : session) {
            const bool done = step->run();
            std::fprintf(stderr, "session: %s %s\n", step->name, done ? "done" : "FAILED");
            failed += done ? 0 : 1;
        }
        ClearModalActions();
    });
    KorvelApp app;
    const int exitCode = app.Run();
    return failed > 0 ? 1 : exitCode;
}
