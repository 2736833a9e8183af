// Inside the help: the collection used in place, or from a copy in the user's cache.
#pragma once

#include <QString>

// The collection to open for `found`: itself when it lies beside the program in a folder the
// user may write, else a copy in the user's cache, renewed when the original changes; `found`
// itself when no copy can be made.
QString UsableCollection(const QString& found, bool besideProgram);
