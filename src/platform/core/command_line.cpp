// The program's command line: its two informational options, and the toolkit's options that
// are let through to it.
#include "command_line_p.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "shown_text.h"

namespace {

// The options that take a value, without their leading dash (Qt also takes each with two):
// those of every Qt widget application, and those of its X11 platform. An option that the
// platform in use does not take after all is left over once Qt has read the line, and refused
// then.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet"};
constexpr std::string_view kX11OptionsWithValue[] = {"display", "geometry", "title",
                                                     "icon",    "name",     "visual"};
constexpr std::string_view kToolkitFlags[] = {"reverse", "widgetcount", "nograb",
                                              "dograb",  "sync",        "testability"};
// Options Qt takes only as "-option=value".
constexpr std::string_view kToolkitJoinedOptions[] = {
    "style=", "stylesheet=", "qmljsdebugger=", "dialogs=", "fontengine="};

bool Contains(std::span<const std::string_view> options, std::string_view name) {
    return std::find(options.begin(), options.end(), name) != options.end();
}

bool IsJoinedOption(std::string_view name) {
    return std::any_of(std::begin(kToolkitJoinedOptions), std::end(kToolkitJoinedOptions),
                       [name](std::string_view option) { return name.starts_with(option); });
}

// The option's name without its one or two leading dashes; empty when it is not an option.
std::string_view OptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') {
        return {};
    }
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

}  // namespace

CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments) {
    using Action = CommandLineRequest::Action;
    CommandLineRequest start{Action::Start, {}, {}};
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            if (!start.file.empty() || argument.empty()) {
                return {Action::Refuse, argument, {}};
            }
            start.file = argument;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            return {Action::ShowUsage, {}, {}};
        }
        // -V as the console programs take it; -v as earlier releases took it.
        if (argument == "--version" || argument == "-V" || argument == "-v") {
            return {Action::ShowVersion, {}, {}};
        }
        const std::string_view name = OptionName(argument);
        const bool takesValue =
            Contains(kQtOptionsWithValue, name) || Contains(kX11OptionsWithValue, name);
        if (takesValue && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        if (!name.empty() && (Contains(kToolkitFlags, name) || IsJoinedOption(name))) {
            continue;
        }
        return {Action::Refuse, argument, {}};
    }
    return start;
}

std::string UsageText(const std::string& program, const std::string& summary) {
    return "Usage: " + program + " [OPTION] [FILE]\n" + summary +
           ".\n"
           "With no option, opens the main window; with FILE, opens that file in it.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -V, --version  show the version and exit (-v also)\n"
           "\n"
           "Qt's options (such as -platform NAME, -style NAME, -reverse) are also taken.\n";
}

std::string VersionText(const std::string& name, const std::string& version) {
    return name + " " + version + "\n";
}

std::string RefusalText(const std::string& program, const std::string& argument) {
    return program + ": unknown argument '" + EscapeControlBytes(argument) + "' (see " + program +
           " --help)\n";
}
