// A job's print-system options from the printer's paper, sides and orientation.
#include "job_options_p.h"

#include <QPrinter>
#include <string>

CupsOptions JobOptions(const QPrinter& device, int copies, bool collate) {
    CupsOptions options{{"media", device.pageLayout().pageSize().key().toStdString()}};
    if (copies > 1) {
        options.emplace_back("copies", std::to_string(copies));
        if (collate) {
            options.emplace_back("Collate", "True");
        }
    }
    const bool portrait = device.pageLayout().orientation() == QPageLayout::Portrait;
    switch (device.duplex()) {
        case QPrinter::DuplexNone:
            options.emplace_back("sides", "one-sided");
            break;
        case QPrinter::DuplexAuto:
            options.emplace_back("sides",
                                 portrait ? "two-sided-long-edge" : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide:
            options.emplace_back("sides", "two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            options.emplace_back("sides", "two-sided-short-edge");
            break;
    }
    if (!portrait) {
        options.emplace_back("landscape", "");
    }
    return options;
}
