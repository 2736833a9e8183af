// A private CUPS scheduler for tests: its own port on 127.0.0.1 and its own folders, with one
// queue whose pages become a PDF file, found by the program through CUPS_SERVER.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/event_waits.h"

class QProcess;
class QTemporaryDir;
class ScopedEnvironment;

class CupsServer {
  public:
    static constexpr char kQueue[] = "korveltest";

    struct Job {
        int id = 0;
        std::string name;
        int pages = 0;  // sheets, copies included
    };

    CupsServer();
    ~CupsServer();  // stops the scheduler
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // Starts the scheduler, makes the queue the default one and points CUPS_SERVER at it until
    // the server is destroyed (then it is as it was before). False, with Error() saying why, when
    // any step fails.
    bool Start();
    void Stop();
    bool Running() const;
    const std::string& Error() const { return Failure; }

    std::string Address() const;  // "127.0.0.1:<port>"
    // The PDF the queue writes; every job replaces the one before.
    std::string OutputFile() const;
    // Every request the scheduler has answered, oldest first: the quoted request line, then the
    // status, size, operation and outcome ("\"POST / HTTP/1.1\" 200 181 CUPS-Get-Default ...").
    std::vector<std::string> Requests() const;
    // Every request the scheduler answered before this call, once their notes are all written:
    // a request of this helper's own (CUPS-Get-Classes, which the program never makes) marks
    // the moment, and is not among them. Empty when the mark does not come.
    std::vector<std::string> RequestsUntilNow();
    // Every job the scheduler has finished, oldest first.
    std::vector<Job> CompletedJobs() const;
    // The jobs of the queue not finished yet, and how many of those are held.
    struct Unfinished {
        int jobs = 0;
        int held = 0;
    };
    Unfinished UnfinishedJobs() const;
    // Waits until `count` jobs have finished; false when they have not after `milliseconds`.
    bool WaitForJobs(std::size_t count, int milliseconds = kProcessWait) const;

    // Makes the queue (again), accepting jobs, as the default destination.
    bool AddQueue();
    bool RemoveQueue();
    bool RejectJobs();
    // The queue keeps taking jobs but prints none (for benchmarks that measure the hand-over).
    bool HoldPrinting(const std::string& name = kQueue);
    // Another queue, not the default, writing its sheets to `OutputFileOf(name)`.
    bool AddOtherQueue(const std::string& name);
    // The same, on the printer description in the file `ppd`.
    bool AddOtherQueue(const std::string& name, const std::string& ppd);
    // The printer description the queues are made on.
    static std::string QueuePpd();
    bool RemoveQueue(const std::string& name);
    // Another queue, not the default, whose printer description hands each job's PDF to the
    // program `filter` (a script's text) before it is written to `OutputFileOf(name)`: a printer
    // that does something of its own to the pages.
    bool AddFilteredQueue(const std::string& name, const std::string& filter);
    std::string OutputFileOf(const std::string& name) const;
    // Stops the scheduler where it stands (SIGSTOP), as a hung print server, and lets it go on.
    bool Pause();
    bool Resume();
    // Whether a client has sent the scheduler something it has not read yet: with the scheduler
    // stopped, a request that waits for its answer (the kernel takes the bytes in for it).
    bool RequestWaiting() const;
    // Runs a CUPS command line tool against this scheduler; false when it fails.
    bool Command(const std::string& program, const std::vector<std::string>& arguments,
                 std::string* output = nullptr);

  private:
    // Starts cupsd on a port of its own; false, with Failure saying why, when it does not come up.
    bool Launch();
    bool Fail(const std::string& why);
    std::string Folder(const char* name) const;

    std::unique_ptr<QTemporaryDir> Base;
    std::unique_ptr<QProcess> Scheduler;
    int Port = 0;
    std::unique_ptr<ScopedEnvironment> PointedAt;  // CUPS_SERVER naming this server
    std::string Failure;
};
