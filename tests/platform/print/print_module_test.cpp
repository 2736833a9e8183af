// The print module as the printer uses it: loaded from beside the program, a queue set up on the
// settings it is given, and a printer of a queue that is not there given up for the file
// printer, on the same paper, document and copies. No print server answers here.
#include <gtest/gtest.h>

#include <QPageSize>
#include <string>

#include "platform/print/print_module_p.h"
#include "support/no_print_server.h"

namespace {

PrintDevice Settings() {
    PrintDevice settings;
    settings.paper = QPageSize(QPageSize::A5);
    settings.orientation = QPageLayout::Landscape;
    settings.docName = QStringLiteral("Choir parts");
    settings.copies = 4;
    settings.collate = false;
    settings.sides = PrintDevice::Sides::TwoSidedShortEdge;
    settings.outputFileName = QStringLiteral("/tmp/choir.pdf");
    return settings;
}

TEST(PrintModuleTest, AQueueThatIsNotThereGivesTheFilePrinterOnTheSameSettings) {
    struct Row {
        const char* what;
        QString queue;
        QString file;  // the file printer keeps the file it was given only when it was one
    };
    std::string why;
    const PrintModuleTable* module = LoadPrintModule(why);
    ASSERT_NE(module, nullptr) << why;
    for (const Row& row : {Row{"the file printer", QString(), QStringLiteral("/tmp/choir.pdf")},
                           Row{"a queue not there", QStringLiteral("nowhere"), QString()}}) {
        SCOPED_TRACE(row.what);
        PrintDevice settings = Settings();
        if (!row.queue.isEmpty()) {
            settings = DeviceLike(settings, row.queue);
        }
        const PrintDevice device = module->queueDevice(row.queue, settings);
        EXPECT_TRUE(device.PrintsToFile());
        EXPECT_EQ(device.outputFileName, row.file);
        EXPECT_TRUE(device.paper.isEquivalentTo(QPageSize(QPageSize::A5)));
        EXPECT_EQ(device.orientation, QPageLayout::Landscape);
        EXPECT_EQ(device.docName, QStringLiteral("Choir parts"));
        EXPECT_EQ(device.copies, 4);
        EXPECT_FALSE(device.collate);
        EXPECT_EQ(device.sides, PrintDevice::Sides::TwoSidedShortEdge);
    }
}

}  // namespace
