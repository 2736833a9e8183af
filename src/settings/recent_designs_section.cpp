// Reading and writing the list of recent design files.
#include "settings/recent_designs_section.h"

#include <algorithm>
#include <cassert>

#include "platform/core/profile.h"

namespace {

std::string FileKey(std::size_t number) {
    return "File" + std::to_string(number);
}

}  // namespace

std::vector<std::string> WithRecentDesign(std::vector<std::string> list,
                                          const std::string& fileName) {
    std::erase(list, fileName);
    list.insert(list.begin(), fileName);
    if (list.size() > kMostRecentDesigns) {
        list.resize(kMostRecentDesigns);
    }
    return list;
}

std::vector<std::string> RecentDesignsSection::Read() const {
    std::vector<std::string> list;
    for (std::size_t number = 1; number <= kMostRecentDesigns; ++number) {
        const std::optional<std::string> file =
            Profile.FindValue(kRecentDesignsSection, FileKey(number));
        if (file && !file->empty() && std::find(list.begin(), list.end(), *file) == list.end()) {
            list.push_back(*file);
        }
    }
    return list;
}

bool RecentDesignsSection::Write(const std::vector<std::string>& list) const {
    assert(list.size() <= kMostRecentDesigns);
    std::vector<ProfileEntry> entries;
    for (std::size_t number = 1; number <= kMostRecentDesigns; ++number) {
        if (number <= list.size()) {
            entries.push_back({FileKey(number), list[number - 1]});
        } else if (Profile.FindValue(kRecentDesignsSection, FileKey(number))) {
            entries.push_back({FileKey(number), "", true});
        }
    }
    return Profile.Write(kRecentDesignsSection, entries);
}
