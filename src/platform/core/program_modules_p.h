// The program's modules: shared objects it loads at their first use, so that a library only some
// requests need (the print system, the help engine) costs nothing at start.
#pragma once

#include <mutex>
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

// A module loaded at its first use and kept for the life of the process: what it made may be in
// use until the program ends. Any thread may ask for it (one may load it ahead of its use while
// the window thread waits on something else): the first load holds the others back until it ends.
template <typename Table>
class ProgramModule {
  public:
    // The module of the file `fileName`, whose `entry` gives its table of `version`; `kind`
    // names it in the reasons ("help").
    ProgramModule(const char* fileName, const char* entry, int version, const char* kind)
        : FileName(fileName), Entry(entry), Version(version), Kind(kind) {}

    // The table, loaded at the first call from the first place the module lies; null when none
    // loads, with `why` saying why (every later call says the same).
    const Table* Load(std::string& why) {
        const std::lock_guard<std::mutex> hold(Lock);
        if (!Tried) {
            Tried = true;
            const std::vector<std::string> places = OnlyPath.empty()
                                                        ? ProgramModulePlaces(FileName)
                                                        : std::vector<std::string>{OnlyPath};
            Loaded = FirstProgramModule<Table>(places, Entry, Version, Kind, Failure);
        }
        if (Loaded == nullptr) {
            why = Failure;
        }
        return Loaded;
    }

    // For tests: the module is looked for at `path` alone from the next load on; an empty path
    // goes back to the usual places.
    void UseOnly(const std::string& path) {
        const std::lock_guard<std::mutex> hold(Lock);
        Loaded = nullptr;
        Failure.clear();
        Tried = false;
        OnlyPath = path;
    }

  private:
    const char* FileName;
    const char* Entry;
    int Version;
    const char* Kind;
    std::mutex Lock;
    const Table* Loaded = nullptr;
    std::string Failure;
    bool Tried = false;
    std::string OnlyPath;
};
