// Parameterised tests are named by their case, so that a test keeps its name from build to build
// and ctest's lines say what each one tries.
#pragma once

#include <string>
#include <string_view>

// `words` as a test's name: letters and digits kept, anything else '_'.
std::string TestNameOf(std::string_view words);

// INSTANTIATE_TEST_SUITE_P's name function for a table whose rows have a `name`.
struct RowName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return TestNameOf(info.param.name);
    }
};
