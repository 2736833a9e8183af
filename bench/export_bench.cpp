// korvel-export as whole processes, started and waited for as a shell would, against the Qt
// floor (minimal Qt programs drawing the same ten lines with QPdfWriter, QSvgGenerator and
// QImage) and, for PDF and SVG, the limit (a program without Qt writing the same file directly).
// Runs are interleaved: each round runs every program once, in a turning order, so a machine
// that slows down or speeds up weighs on all alike. Every program writes to the same folder the
// same way. Prints the medians, both ratios against their budgets and each program's peak memory.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 31;
constexpr double kFloorBudget = 1.2;
constexpr double kLimitBudget = 3.0;
// No program may take longer than this; one that does is ended and the run fails.
constexpr int kLongestRunSeconds = 30;

struct Outcome {
    double seconds = -1;  // -1 when the program failed or was ended
    long peakKilobytes = 0;
};

// Runs `arguments` to its end, waiting at most kLongestRunSeconds. SIGCHLD is blocked in this
// process (not in the child), so its arrival ends the bounded wait at once.
Outcome RunToEnd(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        return outcome;
    }
    const timespec bound{kLongestRunSeconds, 0};
    bool ended = false;
    for (;;) {
        const int signal = sigtimedwait(&childEnded, nullptr, &bound);
        if (signal == SIGCHLD) {
            break;
        }
        if (signal < 0 && errno == EINTR) {
            continue;
        }
        kill(child, SIGKILL);
        ended = true;
        break;
    }
    int status = 0;
    rusage usage{};
    const bool waited = wait4(child, &status, 0, &usage) == child;
    const auto end = std::chrono::steady_clock::now();
    if (!waited || ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed%s\n", arguments.front().c_str(),
                     ended ? " (ended: it ran too long)" : "");
        return outcome;
    }
    outcome.seconds = std::chrono::duration<double>(end - start).count();
    outcome.peakKilobytes = usage.ru_maxrss;
    return outcome;
}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

std::string Output(const char* name) {
    return Folder().filePath(QString::fromLatin1(name)).toStdString();
}

struct Program {
    std::string name;
    std::vector<std::string> arguments;
};

std::vector<Program> Programs() {
    const std::string exportProgram = KORVEL_EXPORT;
    return {
        {"export pdf", {exportProgram, "--paper", "A4", Output("export.pdf")}},
        {"export svg", {exportProgram, "--paper", "A4", Output("export.svg")}},
        {"export png", {exportProgram, "--paper", "A4", Output("export.png")}},
        {"export start-up", {exportProgram, "--version"}},
        {"export pdf 1000 pages",
         {exportProgram, "--paper", "A4", "--pages", "1000", Output("export1000.pdf")}},
        {"Qt pdf", {BARE_PDF_WRITER, Output("bare.pdf")}},
        {"Qt pdf 1000 pages", {BARE_PDF_WRITER, Output("bare1000.pdf"), "1000"}},
        {"Qt pdf, same libraries", {BARE_PDF_WRITER_SAME_LIBRARIES, Output("bare-same.pdf")}},
        {"Qt svg", {BARE_SVG_WRITER, Output("bare.svg")}},
        {"Qt png", {BARE_PNG_WRITER, Output("bare.png")}},
        {"limit pdf", {LIMIT_PAGE_WRITER, "pdf", Output("limit.pdf")}},
        {"limit svg", {LIMIT_PAGE_WRITER, "svg", Output("limit.svg")}},
    };
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childEnded, nullptr);

    const std::vector<Program> programs = Programs();
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, long> peaks;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const Program& program =
                programs[(i + static_cast<std::size_t>(round)) % programs.size()];
            const Outcome outcome = RunToEnd(program.arguments);
            if (outcome.seconds < 0) {
                return 1;
            }
            if (round >= kWarmUpRounds) {
                times[program.name].push_back(outcome.seconds);
                peaks[program.name] = std::max(peaks[program.name], outcome.peakKilobytes);
            }
        }
    }
    const auto ms = [&](const std::string& name) { return Median(times[name]) * 1e3; };
    std::printf("medians of %d interleaved rounds; peak memory in MB\n", kRounds);
    std::printf("%-36s %9s %9s %7s %9s %7s %s\n", "one A4 page", "export", "Qt floor", "ratio",
                "limit", "ratio", "peak memory (export / Qt / limit)");
    const struct {
        const char* what;
        const char* floor;
        const char* limit;
    } rows[] = {{"pdf", "Qt pdf", "limit pdf"},
                {"svg", "Qt svg", "limit svg"},
                {"png", "Qt png", nullptr},
                {"pdf", "Qt pdf, same libraries", "limit pdf"}};
    for (const auto& row : rows) {
        const std::string exported = std::string("export ") + row.what;
        const double floorRatio = ms(exported) / ms(row.floor);
        std::printf("%-36s %7.2f ms %6.2f ms %5.2f%s",
                    (row.what + std::string(" against ") + row.floor).c_str(), ms(exported),
                    ms(row.floor), floorRatio, floorRatio <= kFloorBudget ? "  " : " !");
        if (row.limit != nullptr) {
            const double limitRatio = ms(exported) / ms(row.limit);
            std::printf(" %6.2f ms %5.2f%s", ms(row.limit), limitRatio,
                        limitRatio <= kLimitBudget ? "  " : " !");
        } else {
            std::printf(" %9s %7s", "", "");
        }
        std::printf(" %.1f / %.1f", peaks[exported] / 1024.0, peaks[row.floor] / 1024.0);
        if (row.limit != nullptr) {
            std::printf(" / %.1f", peaks[row.limit] / 1024.0);
        }
        std::printf("\n");
    }
    std::printf("(! over budget: %.1f against the Qt floor, %.1f against the limit)\n",
                kFloorBudget, kLimitBudget);
    std::printf("korvel-export's start-up alone (--version, writing nothing): %.2f ms\n",
                ms("export start-up"));
    const double exportPage = (ms("export pdf 1000 pages") - ms("export pdf")) / 999 * 1e3;
    const double qtPage = (ms("Qt pdf 1000 pages") - ms("Qt pdf")) / 999 * 1e3;
    std::printf(
        "each further PDF page: export %.2f us, Qt %.2f us (1000 pages: %.1f ms, %.1f ms)\n",
        exportPage, qtPage, ms("export pdf 1000 pages"), ms("Qt pdf 1000 pages"));
    return 0;
}
