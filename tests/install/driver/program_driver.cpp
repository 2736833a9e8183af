// Drives an installed Korvel from inside its own process, as a person would: a Qt generic
// plugin, loaded through QT_QPA_GENERIC_PLUGINS, that opens the help contents, saves the
// settings, prints a page through the Print dialog and exits, writing what it saw to the file
// KORVEL_DRIVER_REPORT names. The program itself is the installed one, unchanged.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <vector>

#include "resources/ids.h"

namespace {

constexpr int kTickMilliseconds = 50;
constexpr int kStepTicks = 600;  // 30 seconds of ticks for any one step, a guard against a hang

QMainWindow* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QTextBrowser* HelpTopic() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("helpWindow") && widget->isVisible()) {
            return widget->findChild<QTextBrowser*>(QStringLiteral("helpTopic"));
        }
    }
    return nullptr;
}

// The menu item of `command`, or null.
QAction* MenuItem(unsigned command) {
    QMainWindow* window = MainWindow();
    if (window == nullptr) {
        return nullptr;
    }
    for (QAction* popup : window->menuBar()->actions()) {
        for (QAction* item : popup->menu() ? popup->menu()->actions() : QList<QAction*>()) {
            if (!item->isSeparator() && item->data().toUInt() == command) {
                return item;
            }
        }
    }
    return nullptr;
}

bool Choose(unsigned command) {
    QAction* item = MenuItem(command);
    if (item == nullptr) {
        return false;
    }
    item->trigger();
    return true;
}

// A list of steps, each tried at every tick until it says it is done. Steps that open modal
// dialogs run from a fresh timer, so the ticks go on inside the dialog's own loop.
class Driver : public QObject {
  public:
    explicit Driver(QString reportFile) : Report(std::move(reportFile)) {
        Steps = {
            [] { return MainWindow() != nullptr; },
            [this] {
                const QString text =
                    MenuItem(CM_HELPCONTENTS) ? MenuItem(CM_HELPCONTENTS)->text() : QString();
                return Note("help contents chosen: " + text, Choose(CM_HELPCONTENTS));
            },
            [this] {
                QTextBrowser* topic = HelpTopic();
                if (topic == nullptr || topic->toPlainText().trimmed().isEmpty()) {
                    return false;
                }
                return Note("help topic " + topic->documentTitle(), true);
            },
            [this] { return Note("settings saved", Choose(CM_SAVESETTINGS)); },
            [this] {
                QTimer::singleShot(0, [] { Choose(CM_PRINT); });
                return Note("print chosen", true);
            },
            [this] {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) {
                    return false;
                }
                Output = dialog->printer()->outputFileName();
                Note("print dialog on " + dialog->printer()->printerName() + " to " + Output, true);
                QTimer::singleShot(0, dialog, &QDialog::accept);
                return true;
            },
            // The run is over once no dialog is left and the page is written.
            [this] {
                return QApplication::activeModalWidget() == nullptr && MainWindow() != nullptr &&
                       (Output.isEmpty() || QFileInfo(Output).size() > 0);
            },
            [this] {
                Note("closing", true);
                MainWindow()->close();
                return true;
            },
        };
        connect(&Ticker, &QTimer::timeout, this, &Driver::Tick);
        Ticker.start(kTickMilliseconds);
    }

  private:
    bool Note(const QString& what, bool done) {
        if (done) {
            QFile file(Report);
            if (file.open(QIODevice::Append | QIODevice::Text)) {
                file.write(what.toUtf8() + '\n');
            }
        }
        return done;
    }

    void Tick() {
        if (Next == Steps.size()) {
            Ticker.stop();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // A message nobody expected: say what it said, and end.
            Note("message " + box->windowTitle() + ": " + box->text(), true);
            QApplication::exit(4);
            return;
        }
        if (Steps[Next]()) {
            ++Next;
            Waited = 0;
        } else if (++Waited > kStepTicks) {
            Note(QStringLiteral("gave up at step %1").arg(Next), true);
            QApplication::exit(3);
        }
    }

    QString Report;
    QString Output;  // the file the page is printed to, when it goes to one
    std::vector<std::function<bool()>> Steps;
    std::size_t Next = 0;
    int Waited = 0;
    QTimer Ticker;
};

}  // namespace

class ProgramDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

  public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("korveldriver"), Qt::CaseInsensitive) != 0) {
            return nullptr;
        }
        return new Driver(qEnvironmentVariable("KORVEL_DRIVER_REPORT"));
    }
};

#include "program_driver.moc"
