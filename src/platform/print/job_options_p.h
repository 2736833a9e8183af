// The options a job is handed to the print system with.
#pragma once

#include "platform/cups/cups_client.h"

struct PrintDevice;

// The job's options as Qt's own printing would give them: the paper, copies, collation, sides
// and orientation. Nothing asks for a page range: the whole document is printed.
CupsOptions JobOptions(const PrintDevice& device, int copies, bool collate);
