#include "support/default_design_lines.h"

std::vector<int> DefaultRows(int staves, int linesOfLast) {
    std::vector<int> rows;
    for (int stave = 0; stave < staves; ++stave) {
        const int lines = stave == staves - 1 ? linesOfLast : 5;
        for (int line = 0; line < lines; ++line) {
            rows.push_back(kDefaultTopRow + 200 * stave + 20 * line);
        }
    }
    return rows;
}
