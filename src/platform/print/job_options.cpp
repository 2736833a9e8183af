// A job's print-system options from the printer's paper, sides and orientation.
#include "job_options_p.h"

#include <string>

#include "print_device_p.h"

CupsOptions JobOptions(const PrintDevice& device, int copies, bool collate) {
    CupsOptions options{{"media", device.paper.key().toStdString()}};
    if (copies > 1) {
        options.emplace_back("copies", std::to_string(copies));
        if (collate) {
            options.emplace_back("Collate", "True");
        }
    }
    const bool portrait = device.orientation == QPageLayout::Portrait;
    switch (device.sides) {
        case PrintDevice::Sides::OneSided:
            options.emplace_back("sides", "one-sided");
            break;
        case PrintDevice::Sides::TwoSidedAuto:
            options.emplace_back("sides",
                                 portrait ? "two-sided-long-edge" : "two-sided-short-edge");
            break;
        case PrintDevice::Sides::TwoSidedLongEdge:
            options.emplace_back("sides", "two-sided-long-edge");
            break;
        case PrintDevice::Sides::TwoSidedShortEdge:
            options.emplace_back("sides", "two-sided-short-edge");
            break;
    }
    if (!portrait) {
        options.emplace_back("landscape", "");
    }
    return options;
}
