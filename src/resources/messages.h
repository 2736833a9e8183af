// Messages made of strings of the string table, as the program shows them.
#pragma once

#include <initializer_list>
#include <string>

// String `first` (at most 511 characters) followed by string `second` (at most 255).
std::string LoadJoinedMessage(unsigned first, unsigned second);
// String `id` with each "%s" in it replaced in turn by the next of `texts`.
std::string LoadFilledMessage(unsigned id, std::initializer_list<std::string> texts);
// `message` with each "%s" in it replaced in turn by the next of `texts`.
std::string FilledMessage(std::string message, std::initializer_list<std::string> texts);
