// Inside the platform: the settings record and Qt's page layout, each made from the other.
#pragma once

#include <QPageLayout>
#include <QPageSize>

#include "printer_settings.h"

// The paper a new user of this locale expects when no printer says otherwise: A4, or Letter
// where the locale measures in inches.
QPageSize LocaleDefaultPaper();

// The settings record of a sheet, with its dimensions whenever the paper has them.
DevMode SetupOf(const QPageLayout& layout);
// The sheet a settings record describes: its own dimensions, else its paper code, else the
// locale's paper.
QPageLayout LayoutOf(const DevMode& mode);
