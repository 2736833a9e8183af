// Runs the built korvel-export as a whole process, and reads back what it wrote.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "support/pdf_lines.h"

struct ExportResult {
    int status = -1;
    QByteArray out;
    std::string err;
};

inline std::string ExportProgram() {
    return KORVEL_BINARY_DIR "/bin/korvel-export";
}

// Runs `program` (korvel-export unless told) with `arguments` in the test's environment, plus
// `extra` variables ("NAME=value").
inline ExportResult RunProgram(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& extra = {},
                               const std::string& program = ExportProgram()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display and no platform chosen: the program must not need either.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const std::string& variable : extra) {
        const QString text = QString::fromStdString(variable);
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        environment.insert(text.left(equals), text.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    process.start(QString::fromStdString(program), list);
    ExportResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return result;
    }
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

extern char** environ;

// korvel-export as a child of the test's own process, for a test that signals it or bounds its
// memory. The signals a program may be stopped by have their default action in it, as in a
// program a shell starts, whatever the test's own process does with them; `ignored` is one it
// starts with ignored, as under nohup.
class ExportChild {
  public:
    explicit ExportChild(const std::vector<std::string>& arguments,
                         std::optional<rlim_t> addressSpace = std::nullopt, int ignored = 0) {
        std::vector<std::string> line{ExportProgram()};
        line.insert(line.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : line) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        int errors[2];
        if (pipe(errors) != 0) {
            return;
        }
        Pid = fork();
        if (Pid == 0) {
            // Only async-signal-safe calls between fork and exec.
            dup2(errors[1], STDERR_FILENO);
            const int nothing = open("/dev/null", O_RDWR);
            dup2(nothing, STDIN_FILENO);
            dup2(nothing, STDOUT_FILENO);
            for (const int signal : {SIGHUP, SIGINT, SIGPIPE, SIGTERM}) {
                std::signal(signal, signal == ignored ? SIG_IGN : SIG_DFL);
            }
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            if (addressSpace) {
                const rlimit limit{*addressSpace, *addressSpace};
                setrlimit(RLIMIT_AS, &limit);
            }
            execve(argv[0], argv.data(), environ);
            _exit(127);
        }
        close(errors[1]);
        ErrorPipe = errors[0];
    }
    ~ExportChild() {
        if (Pid > 0 && !Status) {
            kill(Pid, SIGKILL);
            Wait();
        }
        if (ErrorPipe >= 0) {
            close(ErrorPipe);
        }
    }
    ExportChild(const ExportChild&) = delete;
    ExportChild& operator=(const ExportChild&) = delete;

    bool Started() const { return Pid > 0; }
    pid_t Id() const { return Pid; }
    void Signal(int signal) const { kill(Pid, signal); }
    bool Running() {
        int status = 0;
        if (!Status && waitpid(Pid, &status, WNOHANG) == Pid) {
            Status = status;
        }
        return !Status;
    }
    // The wait status, once the program has ended; what it wrote on its standard error is kept.
    int Wait() {
        char buffer[4096];
        for (ssize_t length; (length = read(ErrorPipe, buffer, sizeof buffer)) > 0;) {
            Err.append(buffer, static_cast<std::size_t>(length));
        }
        int status = 0;
        if (!Status && waitpid(Pid, &status, 0) == Pid) {
            Status = status;
        }
        return Status.value_or(-1);
    }
    const std::string& ErrorText() const { return Err; }

  private:
    pid_t Pid = -1;
    int ErrorPipe = -1;
    std::optional<int> Status;
    std::string Err;
};

// The lines of page `page` of `pdf` in a window rendered at 2540 dots per inch, so that one
// pixel is 0.01 mm; `x`, `y`, `width` and `height` are in those pixels.
inline std::vector<RuledLine> FineLines(const std::string& pdf, int x, int y, int width, int height,
                                        int page = 1) {
    const QString prefix = QString::fromStdString(pdf) + QStringLiteral("-fine");
    const QString number = QString::number(page);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"),
                                                   QStringLiteral("2540"),
                                                   QStringLiteral("-gray"),
                                                   QStringLiteral("-aa"),
                                                   QStringLiteral("no"),
                                                   QStringLiteral("-aaVector"),
                                                   QStringLiteral("no"),
                                                   QStringLiteral("-f"),
                                                   number,
                                                   QStringLiteral("-l"),
                                                   number,
                                                   QStringLiteral("-x"),
                                                   QString::number(x),
                                                   QStringLiteral("-y"),
                                                   QString::number(y),
                                                   QStringLiteral("-W"),
                                                   QString::number(width),
                                                   QStringLiteral("-H"),
                                                   QString::number(height),
                                                   QStringLiteral("-singlefile"),
                                                   QString::fromStdString(pdf),
                                                   prefix});
    const QImage image(prefix + QStringLiteral(".pgm"));
    return image.isNull() ? std::vector<RuledLine>{} : FindRuledLines(image);
}

// korvel-export writing an A4 PDF from a settings file whose "Defaults" section holds the lines
// of `design`, in `folder`: what it said, and where the settings file and the page are.
struct StoredDesignExport {
    ExportResult run;
    std::string settings;  // the settings file's path
    std::string text;      // and what it held
    std::string output;    // the PDF
};
template <class Folder>
StoredDesignExport ExportStoredDesign(Folder& folder, const std::string& design) {
    StoredDesignExport result;
    result.text = "[Defaults]\n" + design;
    result.settings = folder.Write("korvel.ini", result.text);
    result.output = folder.Path() + "page.pdf";
    result.run = RunProgram({"--settings", result.settings, "--paper", "A4", result.output});
    return result;
}
