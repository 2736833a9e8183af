// What korvel-export does with an output that is not a plain name: a folder, a device, a FIFO or
// a socket is refused and left as it was; a symbolic link is followed and its file replaced,
// keeping that file's mode and owner; nothing else in the folder moves or appears.
#include <gtest/gtest.h>

#include <QDir>

#include "support/export_process.h"
#include "support/no_print_server.h"
#include "support/output_cases.h"
#include "support/temp_folder.h"

namespace {

class ExportOutputTest : public ::testing::TestWithParam<OutputCase> {
  protected:
    std::string OutputFolder() const { return Folder.Path() + "out/"; }

    TempFolder Folder;
};

TEST_P(ExportOutputTest, OnlyARegularFileIsReplaced) {
    const OutputCase& row = GetParam();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(OutputFolder())));
    const std::optional<std::string> name = row.make(OutputFolder());
    if (!name) {
        GTEST_SKIP() << "this user may not make " << row.name;
    }
    const std::string output = OutputFolder() + *name;
    const FolderSnapshot before = SnapshotOf(OutputFolder());

    const ExportResult run = RunProgram({"--paper", "A4", "--format", "pdf", output});

    if (row.reason.empty()) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(PdfPageCount(OutputFolder() + row.written), 1);
    } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "korvel-export: cannot write \"" + output + "\": " + row.reason + "\n");
    }
    ExpectOnlyWritten(before, SnapshotOf(OutputFolder()), row.written, "%PDF-");
}

INSTANTIATE_TEST_SUITE_P(Outputs, ExportOutputTest, ::testing::ValuesIn(OutputCases()),
                         [](const ::testing::TestParamInfo<OutputCase>& info) {
                             return OutputCaseName(info.param);
                         });

}  // namespace
