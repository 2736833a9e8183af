// The window program's command line: the file to open among the toolkit's options, and what is
// refused around it.
#include "platform/core/command_line_p.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, OneFileToOpenAmongTheToolkitsOptions) {
    using Action = CommandLineRequest::Action;
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string file;
        std::string refused;
    } rows[] = {
        {{}, Action::Start, "", ""},
        {{"piano.korvel"}, Action::Start, "piano.korvel", ""},
        {{"-style", "fusion", "piano.korvel", "-reverse"}, Action::Start, "piano.korvel", ""},
        // The value of a toolkit option is no file.
        {{"-platform", "offscreen"}, Action::Start, "", ""},
        {{"--", "-piano.korvel"}, Action::Start, "-piano.korvel", ""},
        {{"a.korvel", "b.korvel"}, Action::Refuse, "", "b.korvel"},
        {{"a.korvel", "--", "b.korvel"}, Action::Refuse, "", "b.korvel"},
        {{""}, Action::Refuse, "", ""},
        {{"-"}, Action::Refuse, "", "-"},
        {{"piano.korvel", "--bogus"}, Action::Refuse, "", "--bogus"},
        {{"piano.korvel", "--help"}, Action::ShowUsage, "", ""},
    };
    for (const auto& row : rows) {
        std::string name;
        for (const std::string& argument : row.arguments) {
            name += "'" + argument + "' ";
        }
        const CommandLineRequest request = ReadCommandLine(row.arguments);
        EXPECT_EQ(request.action, row.action) << name;
        EXPECT_EQ(request.file, row.file) << name;
        EXPECT_EQ(request.refused, row.refused) << name;
    }
}

}  // namespace
