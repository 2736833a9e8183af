// Runs a piece of a test as an ordinary user, so that permission bits stop it even when the
// tests run as root (as CI does).
#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs `body` in a child process, as the user "nobody" (65534) when this process is root, and
// gives back the text it returned; nothing when the child could not run or did not finish.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body);

// Lets an ordinary user reach `path` and whatever below it the test makes reachable: read and
// search permission for all on it.
void OpenToEveryone(const std::string& path);
