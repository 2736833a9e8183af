// The section "Recent Designs" of the settings file: the design files opened or saved last, the
// latest first, as File1 to File10.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/layered_profile.h"

inline constexpr char kRecentDesignsSection[] = "Recent Designs";
// The most design files the list keeps, and the File menu shows.
inline constexpr std::size_t kMostRecentDesigns = 10;

// `list` with `fileName` first: moved there when it was in the list already, and the last one
// left out when the list would be longer than it may be.
std::vector<std::string> WithRecentDesign(std::vector<std::string> list,
                                          const std::string& fileName);

class RecentDesignsSection {
  public:
    // A view of the section in `profile`, which must outlive it.
    explicit RecentDesignsSection(const LayeredProfile& profile) : Profile(profile) {}

    // The files kept, in their order: empty values, repeats and keys beyond the tenth left out.
    std::vector<std::string> Read() const;
    // Keeps `list` (at most ten files) as File1, File2, ..., removing the keys past its end, in
    // one replacement of the file.
    bool Write(const std::vector<std::string>& list) const;

  private:
    const LayeredProfile& Profile;
};
