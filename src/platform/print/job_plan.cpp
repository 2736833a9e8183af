// How the copies chosen in the Print dialog become jobs.
#include "printer.h"

TPrinter::JobPlan TPrinter::PlanJobs() const {
    JobPlan plan;
    const bool makesCopies = !PrintsToFile() || WritesJobFiles();
    if (makesCopies) {
        const bool jobPerCopy = Collate && Copies > 1;
        plan.jobs = jobPerCopy ? Copies : 1;
        plan.copiesPerJob = jobPerCopy ? 1 : Copies;
    } else if (Collate) {
        plan.passes = Copies;
    } else {
        plan.repeatsPerPage = Copies;
    }
    return plan;
}
