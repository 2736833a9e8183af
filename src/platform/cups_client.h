// What the print system says about a queue and about its last request, when Qt's printing runs
// over CUPS; empty answers everywhere else.
#pragma once

#include <optional>
#include <string>

// The device address of `queue` (its device URI, without any user name or password), or empty.
std::string CupsDeviceUri(const std::string& queue);

// The print system's own reason when its last request on this thread failed.
std::optional<std::string> CupsLastFailure();
