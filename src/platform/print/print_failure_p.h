// The words of a print that failed: a request's reason, and the message box that reports it.
#pragma once

#include <optional>
#include <string>

#include "platform/core/types.h"
#include "platform/cups/cups_client.h"

// The words for a request that did not succeed; nothing when it succeeded or was cancelled.
std::optional<std::string> FailureOf(const CupsAnswer& answer);

// The words for a print module that cannot be loaded, for the reason `why`.
std::string PrintModuleMissing(const std::string& why);

// Where a page was to go, as the failure message says it: "on <printer>", "to \"<file>\"".
std::string OnPrinter(const std::string& printer);
std::string ToFile(const std::string& file);

// Says in a message box owned by `owner` that `title` could not be printed `where` ("on
// <printer>", "to \"<file>\"") and why.
void ReportNotPrinted(HWND owner, const std::string& title, const std::string& where,
                      const std::string& reason);
