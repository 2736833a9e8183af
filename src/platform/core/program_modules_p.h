// The program's modules: shared objects it loads at their first use, so that a library only some
// requests need (the print system, the help engine) costs nothing at start.
#pragma once

#include <string>
#include <vector>

// Where the module `fileName` may lie, in the order to try: beside the program, as the build and
// the installation lay it out (<program folder>/../<library folder>/korvel/), then the installed
// path.
std::vector<std::string> ProgramModulePlaces(const std::string& fileName);

// Opens the module at `path` for good (nothing it made may outlive it) and returns the address
// of its `entry`; null with the loader's reason in `why`, or with `why` untouched when it loads
// but has no such entry.
void* ProgramModuleEntry(const std::string& path, const char* entry, std::string& why);

// The table that the first module of `places` to load returns from `entry`, when the module
// speaks `version` of its interface; null when none does, with each place's reason in `why`
// ("; " between them). `kind` names the module in them ("help").
template <typename Table>
const Table* FirstProgramModule(const std::vector<std::string>& places, const char* entry,
                                int version, const char* kind, std::string& why) {
    using Entry = const Table* (*)();
    why.clear();
    for (const std::string& place : places) {
        std::string reason;
        const auto function = reinterpret_cast<Entry>(ProgramModuleEntry(place, entry, reason));
        const Table* table = function != nullptr ? function() : nullptr;
        if (table != nullptr && table->interfaceVersion == version) {
            return table;
        }
        if (function != nullptr || reason.empty()) {
            reason = place + ": not a " + kind + " module of this version of the program";
        }
        why += (why.empty() ? "" : "; ") + reason;
    }
    return nullptr;
}
