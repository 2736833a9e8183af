// The section "Printer Correction" of the settings file: the correction of each print queue that
// has been calibrated, keyed by the queue's name.
#pragma once

#include <string>
#include <vector>

#include "platform/core/printer_correction.h"
#include "settings/layered_profile.h"

struct QueueCorrection {
    std::string queue;  // the print queue's name, as the print system gives it
    PrinterCorrection correction;
};

class PrinterCorrectionSection {
  public:
    // A view of the section in `profile`, which must outlive it.
    explicit PrinterCorrectionSection(const LayeredProfile& profile) : Profile(profile) {}

    // The corrections of the user's file; a value that is not four numbers, or not a correction
    // a printer can plausibly need, is left out.
    std::vector<QueueCorrection> Read() const;
    // Keeps the correction of its queue, in place of any it had.
    bool Write(const QueueCorrection& entry) const;
    // Removes the correction of `queue`, so that its jobs are drawn as they are again.
    bool Remove(const std::string& queue) const;

  private:
    const LayeredProfile& Profile;
};
