// Messages made of two strings of the string table, as the program shows them.
#pragma once

#include <string>

// String `first` (at most 511 characters) followed by string `second` (at most 255).
std::string LoadJoinedMessage(unsigned first, unsigned second);
