// How the user's locale measures lengths, for the unit a new user starts with.
#pragma once

// Whether the locale of LC_MEASUREMENT (as LC_ALL, LC_MEASUREMENT and LANG name it) measures in
// inches. Read from the environment at each call, without changing the program's own locale.
bool LocaleMeasuresInInches();
