// The page size a printer's settings give, as the main window and korvel-export both read it.
#pragma once

#include <optional>

#include "layout/design.h"
#include "platform/draw/printer_settings.h"

// The paper's own dimensions when the settings carry them, else the paper table's size for
// their paper code; nothing when neither says. Portrait: see TurnForOrientation.
std::optional<PaperSize> PrinterPaperSize(const DevMode& settings);

// Swaps the width and height of `size` when the settings are landscape.
void TurnForOrientation(PaperSize& size, const DevMode& settings);
