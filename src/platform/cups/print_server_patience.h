// How long the print server may take to answer a request.
#pragma once

#include <chrono>

// How long the print server may take to answer before a print or a look-up counts as failed.
std::chrono::milliseconds PrintServerPatience();
// For tests: a shorter bound.
void SetPrintServerPatience(std::chrono::milliseconds patience);
