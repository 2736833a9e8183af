// Both programs as a shell starts them: the same short options for help and version, and help
// that fits a terminal of 80 columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/export_process.h"

namespace {

const std::string kKorvel = KORVEL_BINARY_DIR "/bin/korvel";
const std::string kExport = KORVEL_BINARY_DIR "/bin/korvel-export";

// What a terminal of 80 columns shows without wrapping, the last column left for the cursor.
constexpr std::size_t kWidestLine = 79;

struct OptionRow {
    const std::string& program;
    const char* option;
    std::string output;  // the start of what it prints
};

TEST(CommandLineTest, HelpAndVersionAnswerToTheSameOptionsInBothPrograms) {
    // A design file may follow the options: `korvel piano.korvel` opens it.
    const std::string korvelUsage = "Usage: korvel [OPTION] [FILE]\n";
    const std::string exportUsage = "Usage: korvel-export [OPTION]... OUTPUT\n";
    const OptionRow rows[] = {
        {kKorvel, "-V", "Korvel " KORVEL_VERSION "\n"},
        {kKorvel, "--version", "Korvel " KORVEL_VERSION "\n"},
        {kKorvel, "-v", "Korvel " KORVEL_VERSION "\n"},
        {kKorvel, "-h", korvelUsage},
        {kKorvel, "--help", korvelUsage},
        {kExport, "-V", "korvel-export " KORVEL_VERSION "\n"},
        {kExport, "--version", "korvel-export " KORVEL_VERSION "\n"},
        {kExport, "-h", exportUsage},
        {kExport, "--help", exportUsage},
    };
    for (const OptionRow& row : rows) {
        const ExportResult run = RunProgram({row.option}, {}, row.program);
        EXPECT_EQ(run.status, 0) << row.program << " " << row.option << ": " << run.err;
        EXPECT_EQ(run.out.toStdString().substr(0, row.output.size()), row.output)
            << row.program << " " << row.option;
        EXPECT_EQ(run.err, "") << row.program << " " << row.option;
    }
}

// A version is the whole of its line; help is many lines, every one within the width.
TEST(CommandLineTest, HelpFitsEightyColumns) {
    for (const std::string& program : {kKorvel, kExport}) {
        const ExportResult run = RunProgram({"--help"}, {}, program);
        ASSERT_EQ(run.status, 0) << program;
        const std::string help = run.out.toStdString();
        std::size_t lines = 0;
        for (std::size_t at = 0, end; (end = help.find('\n', at)) != std::string::npos;
             at = end + 1, ++lines) {
            const std::string line = help.substr(at, end - at);
            EXPECT_LE(line.size(), kWidestLine) << program << ": " << line;
            EXPECT_EQ(line.find('\t'), std::string::npos) << program << ": " << line;
        }
        EXPECT_GE(lines, 5u) << program;
        EXPECT_EQ(help.back(), '\n') << program;
    }
}

}  // namespace
