// CupsServer: writes a private configuration, runs cupsd in the foreground, and reads the page
// log to learn which jobs finished.
#include "cups_server.h"

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <iterator>

#include "scoped_environment.h"

namespace {

constexpr char kPpd[] = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
// The operation that marks a moment in the scheduler's notes.
constexpr char kMarkRequest[] = "CUPS-Get-Classes";

// A port nobody listens on just now.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) {
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(probe);
    return port;
}

bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

CupsServer::CupsServer() = default;

CupsServer::~CupsServer() {
    Stop();
}

std::string CupsServer::Address() const {
    return "127.0.0.1:" + std::to_string(Port);
}

std::string CupsServer::Folder(const char* name) const {
    return Base->path().toStdString() + "/" + name;
}

std::string CupsServer::OutputFile() const {
    return Folder("out") + "/job.pdf";
}

bool CupsServer::Fail(const std::string& why) {
    Failure = why;
    Stop();
    return false;
}

bool CupsServer::Running() const {
    return Scheduler != nullptr && Scheduler->state() == QProcess::Running;
}

bool CupsServer::Launch() {
    Port = FreePort();
    if (Port == 0) {
        Failure = "no free port on 127.0.0.1";
        return false;
    }
    const QString root = QString::fromStdString(Folder("root"));
    const QString cupsdConf = root + "/cupsd.conf";
    const QString filesConf = root + "/cups-files.conf";
    const bool written =
        WriteFile(cupsdConf, QStringLiteral("Listen 127.0.0.1:%1\n"
                                            "LogLevel warn\n"
                                            "AccessLogLevel all\n"
                                            "MaxJobs 0\n"
                                            "Browsing Off\n"
                                            "WebInterface No\n"
                                            "DefaultAuthType None\n"
                                            "PageLogFormat %j|%P|%C|%{job-name}\n"
                                            "<Location />\n  Order allow,deny\n  Allow all\n"
                                            "</Location>\n"
                                            "<Policy default>\n  <Limit All>\n"
                                            "    Order allow,deny\n    Allow all\n"
                                            "  </Limit>\n</Policy>\n")
                                 .arg(Port)) &&
        WriteFile(
            filesConf,
            QStringLiteral("FileDevice Yes\nUser lp\nGroup lp\nSystemGroup root\n"
                           "ServerRoot %1\nRequestRoot %2\nTempDir %3\nCacheDir %4\n"
                           "StateDir %5\nAccessLog %6/access_log\nErrorLog %6/error_log\n"
                           "PageLog %6/page_log\n")
                .arg(root, QString::fromStdString(Folder("spool")),
                     QString::fromStdString(Folder("tmp")), QString::fromStdString(Folder("cache")),
                     QString::fromStdString(Folder("state")),
                     QString::fromStdString(Folder("log"))));
    if (!written) {
        Failure = "the scheduler's configuration could not be written";
        return false;
    }

    Scheduler = std::make_unique<QProcess>();
    Scheduler->setProcessChannelMode(QProcess::MergedChannels);
    // A test program that dies takes its scheduler with it.
    Scheduler->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    Scheduler->start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"),
                                               cupsdConf, QStringLiteral("-s"), filesConf});
    if (!Scheduler->waitForStarted(kProcessWait)) {
        Failure = "cupsd could not be started (install cups-daemon): " +
                  Scheduler->errorString().toStdString();
        Scheduler.reset();
        return false;
    }
    // lpstat says whether the scheduler answers, but exits with 0 either way.
    QDeadlineTimer deadline(kProcessWait);
    std::string said;
    while (!Command("lpstat", {"-r"}, &said) || said.find("is running") == std::string::npos) {
        if (!Running() || deadline.hasExpired()) {
            Failure =
                "cupsd did not come up on " + Address() + ": " + Scheduler->readAll().toStdString();
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool CupsServer::Start() {
    Base = std::make_unique<QTemporaryDir>();
    if (!Base->isValid()) {
        return Fail("no temporary folder: " + Base->errorString().toStdString());
    }
    // The scheduler runs its filters and its file device as the user lp, who must reach the
    // spool and write the output.
    QFile::setPermissions(Base->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    for (const char* name : {"root", "spool", "log", "cache", "state", "tmp", "out"}) {
        QDir().mkpath(QString::fromStdString(Folder(name)));
    }
    QFile::setPermissions(QString::fromStdString(Folder("out")),
                          QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                              QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteOther | QFileDevice::ExeOther);
    if (!QFile::exists(kPpd)) {
        return Fail(std::string("the Generic PDF printer description is missing: ") + kPpd +
                    " (install cups-filters)");
    }
    // Another program may take the chosen port before the scheduler does: then try another.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (Launch()) {
            break;
        }
        if (Scheduler == nullptr) {
            return Fail(Failure);  // not a matter of the port
        }
        Stop();
    }
    if (!Running()) {
        return Fail(Failure);
    }
    PointedAt.reset();  // a server started again names itself in place of what came before
    PointedAt = std::make_unique<ScopedEnvironment>(
        std::vector<EnvironmentSetting>{{"CUPS_SERVER", Address()}});
    if (!AddQueue()) {
        return Fail("the queue could not be made: " + Failure);
    }
    return true;
}

void CupsServer::Stop() {
    if (Scheduler != nullptr && Scheduler->state() != QProcess::NotRunning) {
        Resume();  // a stopped scheduler would not hear the request to end
        Scheduler->terminate();
        if (!Scheduler->waitForFinished(kProcessWait)) {
            Scheduler->kill();
            Scheduler->waitForFinished(kProcessWait);
        }
    }
    Scheduler.reset();
}

bool CupsServer::Command(const std::string& program, const std::vector<std::string>& arguments,
                         std::string* output) {
    QStringList list{QStringLiteral("-h"), QString::fromStdString(Address())};
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(program), list);
    const bool ok = process.waitForFinished(kProcessWait) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const std::string said = process.readAll().toStdString();
    if (output != nullptr) {
        *output = said;
    }
    if (!ok) {
        Failure = program + " failed: " + said + process.errorString().toStdString();
    }
    return ok;
}

bool CupsServer::AddQueue() {
    return Command("lpadmin", {"-p", kQueue, "-E", "-v", "file://" + OutputFile(), "-P", kPpd}) &&
           Command("lpadmin", {"-d", kQueue}) && Command("cupsaccept", {kQueue}) &&
           Command("cupsenable", {kQueue});
}

bool CupsServer::RemoveQueue() {
    return RemoveQueue(kQueue);
}

bool CupsServer::AddOtherQueue(const std::string& name) {
    return AddOtherQueue(name, kPpd);
}

bool CupsServer::AddOtherQueue(const std::string& name, const std::string& ppd) {
    return Command("lpadmin",
                   {"-p", name, "-E", "-v", "file://" + OutputFileOf(name), "-P", ppd}) &&
           Command("cupsaccept", {name}) && Command("cupsenable", {name});
}

// The Generic PDF printer's description with the filter in place of its own pass-through, taking
// the PDF the program sends as it is. The scheduler runs the filter as lp and trusts it only in
// a folder no one else may write to.
bool CupsServer::AddFilteredQueue(const std::string& name, const std::string& filter) {
    const QString folder = QString::fromStdString(Folder("filters"));
    QDir().mkpath(folder);
    const QString program = folder + "/" + QString::fromStdString(name);
    QFile description(QString::fromLatin1(kPpd));
    if (!description.open(QIODevice::ReadOnly)) {
        Failure = "the Generic PDF printer description cannot be read";
        return false;
    }
    QString ppd = QString::fromLatin1(description.readAll());
    ppd.replace(QStringLiteral("*cupsFilter: \"application/vnd.cups-pdf 0 -\""),
                QStringLiteral("*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 %1\"")
                    .arg(program));
    const QString ppdFile = folder + "/" + QString::fromStdString(name) + ".ppd";
    if (!WriteFile(program, QString::fromStdString(filter)) || !WriteFile(ppdFile, ppd) ||
        !QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther)) {
        Failure = "the filtered queue's files could not be written";
        return false;
    }
    return Command("lpadmin", {"-p", name, "-E", "-v", "file://" + OutputFileOf(name), "-P",
                               ppdFile.toStdString()}) &&
           Command("cupsaccept", {name}) && Command("cupsenable", {name});
}

std::string CupsServer::QueuePpd() {
    return kPpd;
}

bool CupsServer::RemoveQueue(const std::string& name) {
    return Command("lpadmin", {"-x", name});
}

std::string CupsServer::OutputFileOf(const std::string& name) const {
    return Folder("out") + "/" + name + ".pdf";
}

bool CupsServer::Pause() {
    return Running() && kill(static_cast<pid_t>(Scheduler->processId()), SIGSTOP) == 0;
}

bool CupsServer::Resume() {
    return Running() && kill(static_cast<pid_t>(Scheduler->processId()), SIGCONT) == 0;
}

bool CupsServer::RequestWaiting() const {
    // Each socket of the machine, one a line: "sl local rem st tx_queue:rx_queue ...", the
    // addresses as hexadecimal "address:port". A connection not yet taken in counts too: a
    // listening socket's receive queue is its backlog.
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    const QString ownPort = QStringLiteral(":%1").arg(Port, 4, 16, QLatin1Char('0')).toUpper();
    table.readLine();  // the heading
    while (!table.atEnd()) {
        const QStringList fields =
            QString::fromLatin1(table.readLine()).simplified().split(QLatin1Char(' '));
        if (fields.size() < 5 || !fields.at(1).endsWith(ownPort)) {
            continue;
        }
        const QStringList queues = fields.at(4).split(QLatin1Char(':'));
        bool read = false;
        if (queues.size() == 2 && queues.at(1).toUInt(&read, 16) > 0 && read) {
            return true;
        }
    }
    return false;
}

bool CupsServer::HoldPrinting(const std::string& name) {
    return Command("cupsdisable", {name});
}

bool CupsServer::RejectJobs() {
    return Command("cupsreject", {kQueue});
}

std::vector<std::string> CupsServer::Requests() const {
    std::vector<std::string> requests;
    QFile log(QString::fromStdString(Folder("log") + "/access_log"));
    if (Base == nullptr || !log.open(QIODevice::ReadOnly)) {
        return requests;
    }
    // Each line: host - user [time] "METHOD resource HTTP/1.1" status bytes operation status.
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine()).trimmed();
        const qsizetype quote = line.indexOf(QLatin1Char('"'));
        if (quote >= 0) {
            requests.push_back(line.mid(quote).toStdString());
        }
    }
    return requests;
}

std::vector<std::string> CupsServer::RequestsUntilNow() {
    const auto marks = [](const std::vector<std::string>& requests) {
        return std::count_if(requests.begin(), requests.end(), [&](const std::string& request) {
            return request.find(kMarkRequest) != std::string::npos;
        });
    };
    const std::ptrdiff_t before = marks(Requests());
    // lpstat -c asks for the list of printer classes.
    if (!Command("lpstat", {"-c"})) {
        return {};
    }
    // The scheduler notes a request just after it has answered it, in the order it answers.
    QDeadlineTimer deadline(kProcessWait);
    std::vector<std::string> requests = Requests();
    while (marks(requests) == before) {
        if (deadline.hasExpired()) {
            return {};
        }
        QThread::msleep(10);
        requests = Requests();
    }
    const auto mark = std::find_if(requests.rbegin(), requests.rend(), [&](const std::string& r) {
        return r.find(kMarkRequest) != std::string::npos;
    });
    requests.erase(std::prev(mark.base()), requests.end());
    return requests;
}

CupsServer::Unfinished CupsServer::UnfinishedJobs() const {
    Unfinished unfinished;
    http_t* http = httpConnect2("127.0.0.1", Port, nullptr, AF_INET, HTTP_ENCRYPTION_IF_REQUESTED,
                                1, kProcessWait, nullptr);
    if (http == nullptr) {
        return unfinished;
    }
    cups_job_t* jobs = nullptr;
    unfinished.jobs = std::max(0, cupsGetJobs2(http, &jobs, kQueue, 0, CUPS_WHICHJOBS_ACTIVE));
    for (int i = 0; i < unfinished.jobs; ++i) {
        unfinished.held += jobs[i].state == IPP_JSTATE_HELD ? 1 : 0;
    }
    cupsFreeJobs(unfinished.jobs, jobs);
    httpClose(http);
    return unfinished;
}

std::vector<CupsServer::Job> CupsServer::CompletedJobs() const {
    std::vector<Job> jobs;
    if (Base == nullptr) {
        return jobs;
    }
    QFile log(QString::fromStdString(Folder("log") + "/page_log"));
    if (!log.open(QIODevice::ReadOnly)) {
        return jobs;
    }
    // Each line: job id | page ("total" once the job is done) | sheets | job name.
    while (!log.atEnd()) {
        QString line = QString::fromUtf8(log.readLine());
        if (line.endsWith(QLatin1Char('\n'))) {
            line.chop(1);
        }
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() >= 4 && fields.at(1) == QStringLiteral("total")) {
            jobs.push_back({fields.at(0).toInt(),
                            fields.mid(3).join(QLatin1Char('|')).toStdString(),
                            fields.at(2).toInt()});
        }
    }
    return jobs;
}

bool CupsServer::WaitForJobs(std::size_t count, int milliseconds) const {
    QDeadlineTimer deadline(milliseconds);
    while (CompletedJobs().size() < count) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}
