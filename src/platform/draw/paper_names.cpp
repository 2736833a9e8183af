// Standard papers by name from our table of them: their names and keys, and their sizes.
#include "paper_names.h"

#include "platform/core/lower_case.h"
#include "standard_papers_p.h"

// ASCII letters only, as every name the program reads: Unicode's folding would take the Kelvin
// sign for a "k", and the locale's would keep a Turkish "I" from meeting an "i".
std::optional<DevMode> StandardPaperSetup(const std::string& name) {
    for (const StandardPaper& paper : StandardPaperTable()) {
        if (SameNameInAnyCase(paper.key, name) || SameNameInAnyCase(paper.name, name)) {
            return PortraitSetup(StandardSheet(paper));
        }
    }
    return std::nullopt;
}

std::vector<std::string> StandardPaperNames() {
    std::vector<std::string> names;
    for (const StandardPaper& paper : StandardPaperTable()) {
        names.emplace_back(paper.key);
    }
    return names;
}
