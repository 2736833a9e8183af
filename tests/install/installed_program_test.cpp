// Korvel as `cmake --install` lays it out, run as a user would run it: from another folder, with
// its settings in the user's configuration folder and its help in the installed data folder.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "resources/korvel_identity.h"
#include "support/no_print_server.h"
#include "support/pdf_lines.h"

namespace {

constexpr int kRunMilliseconds = 90000;

// Every file below `folder` with a digest of its content, so any change shows.
QStringList Contents(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) {
            files << file.fileName() + " unreadable";
            continue;
        }
        files << QDir(folder).relativeFilePath(file.fileName()) + ' ' +
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }
    files.sort();
    return files;
}

QByteArray Digest(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// The version the About box shows: the About box fills its "Version %s" line in from the
// program's identity, which the build sets from the one version the project declares.
std::string AboutVersion() {
    return KorvelIdentity("korvel").version;
}

struct Finished {
    bool ran = false;  // started and ended by itself, not killed or timed out
    int exitCode = -1;
    QString output;
    QString errors;
};

class InstalledProgramTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Prefix = std::make_unique<QTemporaryDir>();
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(KORVEL_CMAKE_COMMAND),
                      {"--install", KORVEL_BINARY_DIR, "--prefix", Prefix->path()});
        install.waitForFinished(kRunMilliseconds);
        InstallLog = install.readAll();
        Installed = install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    }
    static void TearDownTestSuite() { Prefix.reset(); }

    void SetUp() override {
        ASSERT_TRUE(Installed) << InstallLog.toStdString();
        ASSERT_TRUE(Home.isValid());
        // A runtime folder of the user's own, as a desktop session gives, that Qt asks for.
        ASSERT_TRUE(QDir().mkpath(Home.filePath("runtime")));
        ASSERT_TRUE(QFile::setPermissions(Home.filePath("runtime"), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner));
    }

    static QString Installation(const QString& path) { return Prefix->path() + '/' + path; }

    // The environment of a user whose home is `Home`, with no display.
    QProcessEnvironment UserEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                                 "XDG_CACHE_HOME", "XDG_DATA_HOME", "QT_PLUGIN_PATH"}) {
            environment.remove(QString::fromLatin1(name));
        }
        // A user who reads English, whatever the machine's own language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert("LANG", "C.UTF-8");
        environment.insert("HOME", Home.path());
        environment.insert("XDG_CONFIG_HOME", Home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", Home.filePath("runtime"));
        // No print server: the program prints to a PDF file.
        environment.insert("CUPS_SERVER", kNoPrintServer);
        return environment;
    }

    // Runs the installed program (or `executable`) with `arguments` in `folder`.
    Finished Run(const QStringList& arguments, const QProcessEnvironment& environment,
                 const QString& folder, const QString& executable = {}) const {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder);
        program.start(executable.isEmpty() ? Installation("bin/korvel") : executable, arguments);
        Finished finished;
        if (!program.waitForFinished(kRunMilliseconds)) {
            program.kill();
            program.waitForFinished();
        } else {
            finished.ran = program.exitStatus() == QProcess::NormalExit;
        }
        finished.exitCode = program.exitCode();
        finished.output = QString::fromUtf8(program.readAllStandardOutput());
        finished.errors = QString::fromUtf8(program.readAllStandardError());
        return finished;
    }

    // `language` (a LANG value) for a user who reads another language than English.
    QStringList Drive(const QString& folder, const QString& language = {}) const;
    // The environment in which the test's plugin drives the program, writing what it saw to
    // `report`.
    QProcessEnvironment DrivenEnvironment(const QString& report) const;
    RenderedPage PrintedPage(const QStringList& seen) const;

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static inline std::unique_ptr<QTemporaryDir> Prefix;
    static inline bool Installed = false;
    static inline QString InstallLog;
    QTemporaryDir Home;
};

// Runs the installed program from `folder` on the offscreen platform, driven by the test's
// plugin through help contents, Save manuscript settings and Print; what the driver saw, one
// step a line.
QProcessEnvironment InstalledProgramTest::DrivenEnvironment(const QString& report) const {
    QProcessEnvironment environment = UserEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_PLUGIN_PATH", KORVEL_DRIVER_PLUGINS);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "korveldriver");
    QFile::remove(report);
    environment.insert("KORVEL_DRIVER_REPORT", report);
    return environment;
}

QStringList InstalledProgramTest::Drive(const QString& folder, const QString& language) const {
    const QString report = Home.filePath("report.txt");
    QProcessEnvironment environment = DrivenEnvironment(report);
    if (!language.isEmpty()) {
        environment.insert("LANG", language);
    }
    const Finished run = Run({}, environment, folder);

    QFile reportFile(report);
    EXPECT_TRUE(reportFile.open(QIODevice::ReadOnly)) << run.errors.toStdString();
    const QStringList seen =
        QString::fromUtf8(reportFile.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(run.ran);
    EXPECT_EQ(run.exitCode, 0) << seen.join('\n').toStdString() << run.errors.toStdString();
    EXPECT_EQ(seen.size(), 6) << seen.join('\n').toStdString() << run.errors.toStdString();
    return seen;
}

// The page the driven run printed: to the PDF file printer's file, in the user's home.
RenderedPage InstalledProgramTest::PrintedPage(const QStringList& seen) const {
    const QString printLine = seen.value(4);
    EXPECT_TRUE(printLine.startsWith("print dialog on ")) << printLine.toStdString();
    const QString pdf = printLine.mid(printLine.indexOf(" to ") + 4);
    EXPECT_TRUE(pdf.startsWith(Home.path())) << pdf.toStdString();
    return ReadPdfPage(pdf.toStdString());
}

// Started from a folder of its own with nothing beside it, the installed program opens its help
// contents, saves its settings in the configuration folder and prints a page, and leaves the
// installation as it was.
TEST_F(InstalledProgramTest, FindsItsHelpKeepsItsSettingsAndPrintsFromAnyFolder) {
    const QString elsewhere = Home.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QStringList installedBefore = Contents(Prefix->path());
    // The help collection is the one the build made, whatever the build's own program did to
    // the copy beside it.
    EXPECT_EQ(Digest(Installation("share/korvel/korvel.qhc")),
              Digest(KORVEL_BINARY_DIR "/help/book/korvel.qhc"));

    const QStringList seen = Drive(elsewhere);
    ASSERT_EQ(seen.size(), 6);
    EXPECT_EQ(seen[1], "help topic Korvel Help");
    EXPECT_EQ(seen.last(), "closing");
    const RenderedPage page = PrintedPage(seen);
    EXPECT_GT(page.width, 0);
    ASSERT_EQ(page.lines.size(), 10u) << "the default design's two staves";
    EXPECT_NEAR(page.lines[0].Centre(), 254, 1);

    // Settings went to the configuration folder, nothing beside the program, and the
    // installation is byte for byte what was installed.
    EXPECT_TRUE(Read(Home.filePath("config/korvel/korvel.ini"))
                    .contains("Margins=25400 25400 25400 25400"));
    EXPECT_EQ(
        QDir(Installation("bin")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"korvel", "korvel-export"}));
    EXPECT_EQ(Contents(Prefix->path()), installedBefore);
    EXPECT_TRUE(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A copy of the installation without its print module starts, shows its help and saves its
// settings as ever; Print says in a message box that the printing part cannot be loaded, naming
// the module, and the program is still there to end on its own (the driver ends it at the
// message).
TEST_F(InstalledProgramTest, ACopyWithoutItsPrintModuleSaysSoOnPrint) {
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    QString module;
    QDirIterator it(Prefix->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(Prefix->path()).relativeFilePath(file);
        if (QFileInfo(file).fileName() == "korvel-print.so") {
            module = relative;
            continue;
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy.filePath(relative)).path()));
        ASSERT_TRUE(QFile::copy(file, copy.filePath(relative))) << relative.toStdString();
    }
    ASSERT_FALSE(module.isEmpty()) << "the installation holds no print module";
    ASSERT_TRUE(QFileInfo::exists(copy.filePath("bin/korvel")));

    const QString report = Home.filePath("report.txt");
    const Finished run =
        Run({}, DrivenEnvironment(report), Home.path(), copy.filePath("bin/korvel"));
    QFile reportFile(report);
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly)) << run.errors.toStdString();
    const QStringList seen =
        QString::fromUtf8(reportFile.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(run.ran) << "the program crashed or hung";
    EXPECT_EQ(run.exitCode, 4) << "the driver ends the program at a message";
    ASSERT_EQ(seen.size(), 5) << seen.join('\n').toStdString() << run.errors.toStdString();
    EXPECT_EQ(seen[1], "help topic Korvel Help");
    EXPECT_EQ(seen[3], "print chosen");
    const std::string message = seen[4].toStdString();
    EXPECT_EQ(message.rfind("message Korvel: 'Korvel manuscript paper' could not be printed", 0),
              0u)
        << message;
    EXPECT_NE(message.find("The printing part of the program cannot be loaded"), std::string::npos)
        << message;
    EXPECT_NE(message.find("korvel-print.so"), std::string::npos) << message;
}

// The installed program finds its translations and its translated help book in the installed
// data folder: a German user's menus are in German, and so is the help they open (the help was
// English in every language before the books were translated).
TEST_F(InstalledProgramTest, SpeaksTheLanguageOfItsUser) {
    for (const char* language : {"de", "fr", "es"}) {
        EXPECT_TRUE(
            QFile::exists(Installation("share/korvel/translations/korvel_%1.qm").arg(language)))
            << language;
    }
    const QStringList seen = Drive(Home.path(), "de_DE.UTF-8");
    ASSERT_EQ(seen.size(), 6);
    EXPECT_EQ(Digest(Installation("share/korvel/korvel_de.qhc")),
              Digest(KORVEL_BINARY_DIR "/help/book_de/korvel_de.qhc"));
    EXPECT_EQ(seen[0], "help contents chosen: &Inhalt");
    EXPECT_EQ(seen[1], "help topic Korvel-Hilfe");
}

// The second program, installed beside the first, reads the design the first keeps, and brings
// its manual page and shell completion.
TEST_F(InstalledProgramTest, ExportProgramReadsTheSameSettingsWithoutADisplay) {
    ASSERT_TRUE(QDir().mkpath(Home.filePath("config/korvel")));
    QFile settings(Home.filePath("config/korvel/korvel.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Defaults]\nNumberStaves=3\n");
    settings.close();
    QProcess program;
    program.setProcessEnvironment(UserEnvironment());
    program.setWorkingDirectory(Home.path());
    program.start(Installation("bin/korvel-export"), {"--paper", "A4", "page.pdf"});
    ASSERT_TRUE(program.waitForFinished(kRunMilliseconds));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const RenderedPage page = ReadPdfPage(Home.filePath("page.pdf").toStdString());
    EXPECT_EQ(page.lines.size(), 15u) << "three staves, as the settings file says";
    EXPECT_TRUE(QFile::exists(Installation("share/man/man1/korvel-export.1.gz")));
    EXPECT_TRUE(QFile::exists(Installation("share/bash-completion/completions/korvel-export")));
}

// A settings file someone put beside the program is the one read and written.
TEST_F(InstalledProgramTest, SettingsFileBesideTheProgramIsUsedWhenThere) {
    const QString beside = Installation("bin/korvel.ini");
    {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Defaults]\nNumberStaves=3\n");
    }
    const QStringList seen = Drive(Home.path());
    ASSERT_EQ(seen.size(), 6);
    EXPECT_EQ(PrintedPage(seen).lines.size(), 15u) << "three staves";
    const QByteArray saved = Read(beside);
    EXPECT_TRUE(saved.contains("NumberStaves=3")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Margins=25400 25400 25400 25400")) << saved.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Home.filePath("config/korvel/korvel.ini")));
    ASSERT_TRUE(QFile::remove(beside));
}

// The largest difference of any colour channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// Every PNG of the icon theme is the installed SVG drawn at its size.
TEST_F(InstalledProgramTest, IconSizesAreTheSvgRendered) {
    const QString theme = Installation("share/icons/hicolor/");
    const QStringList svgs = QDir(theme + "scalable/apps").entryList({"*.svg"});
    ASSERT_EQ(svgs.size(), 1);
    QSvgRenderer svg(theme + "scalable/apps/" + svgs[0]);
    ASSERT_TRUE(svg.isValid());
    const QString png = QFileInfo(svgs[0]).completeBaseName() + ".png";
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = theme + QStringLiteral("%1x%1/apps/").arg(size) + png;
        const QImage installed(path);
        ASSERT_EQ(installed.size(), QSize(size, size)) << path.toStdString();
        QImage expected(size, size, QImage::Format_ARGB32);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        EXPECT_LE(LargestDifference(installed.convertToFormat(QImage::Format_ARGB32), expected), 2)
            << path.toStdString();
    }
}

struct CommandLineRow {
    QStringList arguments;
    int exitCode;
    const char* output;  // the start of what it prints on its standard output
    const char* errors;  // the whole of what it prints on its standard error
};

// The design files' type, installed into a file type database of the test's own: a file named
// .korvel is a Korvel design, and so is one of another name that opens with a design's first
// line; the desktop entry opens the type.
TEST_F(InstalledProgramTest, DesignFilesAreKnownByTheirTypeOnceInstalled) {
    const QString gio = QStandardPaths::findExecutable("gio");
    const QString update = QStandardPaths::findExecutable("update-mime-database");
    if (gio.isEmpty() || update.isEmpty()) {
        GTEST_SKIP() << "gio (libglib2.0-bin) or update-mime-database (shared-mime-info) missing";
    }
    const QString share = Home.filePath("share");
    ASSERT_TRUE(QDir().mkpath(share + "/mime/packages"));
    ASSERT_TRUE(QFile::copy(Installation("share/mime/packages/korvel-design.xml"),
                            share + "/mime/packages/korvel-design.xml"));
    QProcess database;
    database.start(update, {share + "/mime"});
    ASSERT_TRUE(database.waitForFinished(kRunMilliseconds));
    ASSERT_EQ(database.exitCode(), 0) << database.readAllStandardError().toStdString();

    const struct {
        const char* name;
        const char* text;
        bool design;
    } rows[] = {
        {"piano.korvel", "; Korvel design\n[Design]\nNumberStaves=6\n", true},
        {"piano-for-anna", "; Korvel design\n[Design]\nNumberStaves=6\n", true},
        {"with-mark", "\xEF\xBB\xBF; Korvel design\r\n[Design]\r\n", true},
        // A settings file is no design.
        {"settings", "[Defaults]\nNumberStaves=6\n", false},
    };
    QProcessEnvironment environment = UserEnvironment();
    environment.insert("XDG_DATA_HOME", Home.filePath("data"));
    environment.insert("XDG_DATA_DIRS", share + ":/usr/share");
    for (const auto& row : rows) {
        QFile file(Home.filePath(row.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.text);
        file.close();
        QProcess info;
        info.setProcessEnvironment(environment);
        info.start(gio, {"info", "--attributes=standard::content-type", file.fileName()});
        ASSERT_TRUE(info.waitForFinished(kRunMilliseconds));
        EXPECT_EQ(info.readAllStandardOutput().contains(
                      "standard::content-type: application/x-korvel-design"),
                  row.design)
            << row.name;
    }

    const QStringList entries =
        QDir(Installation("share/applications")).entryList({"*.desktop"}, QDir::Files);
    ASSERT_EQ(entries.size(), 1);
    QFile entry(Installation("share/applications/" + entries.front()));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("\nMimeType=application/x-korvel-design;\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(" %f\n")) << text.toStdString();
}

// Answered without a display: a program that tried to open a window here would abort.
TEST_F(InstalledProgramTest, CommandLineIsAnsweredWithoutADisplay) {
    const std::string version = AboutVersion();
    ASSERT_FALSE(version.empty()) << "the About box shows no version";
    const std::string versionLine = "Korvel " + version + "\n";
    const CommandLineRow rows[] = {
        // A design file may follow the options: `korvel piano.korvel` opens it.
        {{"--help"}, 0, "Usage: korvel [OPTION] [FILE]\n", ""},
        {{"-h"}, 0, "Usage: korvel [OPTION] [FILE]\n", ""},
        {{"--version"}, 0, versionLine.c_str(), ""},
        {{"-V"}, 0, versionLine.c_str(), ""},
        {{"-v"}, 0, versionLine.c_str(), ""},
        {{"-platform", "offscreen", "--version"}, 0, versionLine.c_str(), ""},
        {{"--bogus"}, 2, "", "korvel: unknown argument '--bogus' (see korvel --help)\n"},
        // One file is opened; a second is for nobody.
        {{"a.korvel", "korvel.ini"},
         2,
         "",
         "korvel: unknown argument 'korvel.ini' (see korvel --help)\n"},
        {{"--", "a.korvel", "-b.korvel"},
         2,
         "",
         "korvel: unknown argument '-b.korvel' (see korvel --help)\n"},
        {{"-style", "fusion", "-x"}, 2, "", "korvel: unknown argument '-x' (see korvel --help)\n"},
        {{"--bogus", "--help"}, 2, "", "korvel: unknown argument '--bogus' (see korvel --help)\n"},
        {{"--bo\ngus\x1b[2J"},
         2,
         "",
         "korvel: unknown argument '--bo\\ngus\\x1b[2J' (see korvel --help)\n"},
        {{"-name", "paper", "--help"}, 0, "Usage: korvel [OPTION] [FILE]\n", ""},
        // An X11 option that the offscreen platform leaves for nobody.
        {{"-platform", "offscreen", "-display", ":1"},
         2,
         "",
         "korvel: unknown argument '-display' (see korvel --help)\n"},
    };
    for (const CommandLineRow& row : rows) {
        const std::string name = row.arguments.join(' ').toStdString();
        const Finished run = Run(row.arguments, UserEnvironment(), Home.path());
        EXPECT_TRUE(run.ran) << name;
        EXPECT_EQ(run.exitCode, row.exitCode) << name << ": " << run.errors.toStdString();
        const QString output = QString::fromUtf8(row.output);
        EXPECT_TRUE(output.isEmpty() ? run.output.isEmpty() : run.output.startsWith(output))
            << name << ": " << run.output.toStdString();
        EXPECT_EQ(run.errors.toStdString(), row.errors) << name;
    }
    EXPECT_EQ(QDir(Home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"runtime"});
}

}  // namespace
