// korvel-export stopped part-way. A signal it can handle (SIGTERM, SIGINT, SIGHUP, SIGPIPE) takes
// its temporary file along and still ends it with that signal, and the old file stays whole; a
// signal it starts with ignored stays ignored. Where the temporary file is unnamed (ext4 and
// tmpfs, where these tests run), a SIGKILL leaves nothing either; a hidden temporary file that a
// kill left on a file system without unnamed files never stands in the way of the next run.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "support/export_process.h"
#include "support/no_print_server.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

constexpr char kOldSheet[] = "the old sheet";

// The width of the PNG image in `path`, read whole: 0 for a partial one.
int WholeImageWidth(const std::string& path) {
    QImageReader::setAllocationLimit(0);  // the large image is larger than Qt reads unasked
    QImageReader reader(QString::fromStdString(path));
    return reader.read().width();
}

// Two exports that take a while: one long drawing, and many pages.
struct LongExport {
    const char* name;
    std::vector<std::string> options;
    std::string output;
};

const LongExport kLargeImage{"a large PNG image", {"--paper", "A4", "--dpi", "600"}, "sheet.png"};
const LongExport kManyPages{
    "a PDF of 1000 pages", {"--paper", "A4", "--pages", "1000"}, "sheet.pdf"};

class InterruptedExportTest : public ::testing::Test {
  protected:
    void SetUp() override { QDir().mkpath(QString::fromStdString(OutputFolder())); }

    std::string OutputFolder() const { return Folder.Path() + "out/"; }
    std::string Output(const LongExport& run) const { return OutputFolder() + run.output; }
    std::vector<std::string> Arguments(const LongExport& run) const {
        std::vector<std::string> arguments = run.options;
        arguments.push_back(Output(run));
        return arguments;
    }
    // Every name in the output folder, hidden ones too.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(QString::fromStdString(OutputFolder()))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name)) {
            names.push_back(name.toStdString());
        }
        return names;
    }
    std::vector<std::string> Hidden() const {
        std::vector<std::string> names = Entries();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with('.'); });
        return names;
    }
    // Until the program has its temporary file open in the output folder, named or not, so the
    // export has begun; false if it ended first.
    bool WaitForTemporaryFile(ExportChild& child) const {
        const QString descriptors = QStringLiteral("/proc/%1/fd").arg(child.Id());
        const std::string folder =
            QDir(QString::fromStdString(OutputFolder())).canonicalPath().toStdString() + "/";
        while (child.Running()) {
            for (const QString& name :
                 QDir(descriptors)
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                char link[4096];
                const std::string path = (descriptors + "/" + name).toStdString();
                const ssize_t length = readlink(path.c_str(), link, sizeof link);
                if (length > 0 &&
                    std::string(link, static_cast<std::size_t>(length)).starts_with(folder)) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // The file is the old one, or the whole new one.
    static void ExpectOldOrWhole(const LongExport& run, const std::string& path) {
        const std::string content = TempFolder::Read(path);
        if (content == kOldSheet) {
            return;
        }
        if (run.output.ends_with(".png")) {
            EXPECT_EQ(WholeImageWidth(path), 4961) << "not the whole image";
        } else {
            EXPECT_EQ(PdfPageCount(path), 1000) << "not the whole file";
        }
    }

    TempFolder Folder;
};

TEST_F(InterruptedExportTest, AHandledSignalTakesTheTemporaryFileAlong) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        Folder.Write("out/sheet.png", kOldSheet);
        ExportChild child(Arguments(kLargeImage));
        ASSERT_TRUE(child.Started());
        ASSERT_TRUE(WaitForTemporaryFile(child)) << "the export ended before it was stopped";
        child.Signal(signal);
        const int status = child.Wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status << ": " << child.ErrorText();
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(TempFolder::Read(Output(kLargeImage)), kOldSheet);
        EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.png"});
    }
}

// As under nohup: a hang-up the program starts with ignored does not stop it.
TEST_F(InterruptedExportTest, AnIgnoredSignalStaysIgnored) {
    ExportChild child(Arguments(kLargeImage), std::nullopt, SIGHUP);
    ASSERT_TRUE(WaitForTemporaryFile(child));
    child.Signal(SIGHUP);
    const int status = child.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << child.ErrorText();
    EXPECT_EQ(WholeImageWidth(Output(kLargeImage)), 4961);
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.png"});
}

TEST_F(InterruptedExportTest, StoppedAtAnyMomentItLeavesTheOldFileOrTheWholeNewOne) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (const LongExport& run : {kLargeImage, kManyPages}) {
        SCOPED_TRACE(run.name);
        QDir(QString::fromStdString(OutputFolder())).removeRecursively();
        QDir().mkpath(QString::fromStdString(OutputFolder()));
        QElapsedTimer clock;
        clock.start();
        {
            ExportChild whole(Arguments(run));
            ASSERT_EQ(whole.Wait(), 0) << whole.ErrorText();
        }
        std::uniform_int_distribution<qint64> moment(0, clock.nsecsElapsed() * 11 / 10);
        for (const int signal : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(strsignal(signal));
            for (int kill = 0; kill < 5; ++kill) {
                Folder.Write("out/" + run.output, kOldSheet);
                ExportChild child(Arguments(run));
                // Not a wait for anything: the signal falls at a random moment of the export.
                std::this_thread::sleep_for(std::chrono::nanoseconds(moment(random)));
                child.Signal(signal);
                const int status = child.Wait();
                EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == signal
                                                : WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "status " << status;
                ExpectOldOrWhole(run, Output(run));
                EXPECT_EQ(Entries(), std::vector<std::string>{run.output});
            }
        }
    }
}

// Once the program has its temporary file open, a kill -9 leaves only the old file: the file
// being written has no name.
TEST_F(InterruptedExportTest, AKillLeavesOnlyTheOldFile) {
    Folder.Write("out/sheet.png", kOldSheet);
    {
        ExportChild child(Arguments(kLargeImage));
        ASSERT_TRUE(WaitForTemporaryFile(child)) << "the export ended before it was killed";
        child.Signal(SIGKILL);
        child.Wait();
    }
    EXPECT_EQ(TempFolder::Read(Output(kLargeImage)), kOldSheet);
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.png"});
}

// A hidden temporary file a kill left on a file system without unnamed files has a name of its
// own, so the next runs go ahead and leave it alone.
TEST_F(InterruptedExportTest, AKilledRunsFileIsNotInTheWayOfTheNext) {
    const std::vector<std::string> left{".sheet.png.Ab3xY9"};
    Folder.Write("out/" + left.front(), "");
    for (int run = 0; run < 3; ++run) {
        const ExportResult next = RunProgram(Arguments(kLargeImage));
        ASSERT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(WholeImageWidth(Output(kLargeImage)), 4961);
        EXPECT_EQ(Hidden(), left);
    }
}

}  // namespace
