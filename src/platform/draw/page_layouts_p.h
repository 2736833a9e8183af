// Inside the platform: the settings record and Qt's page layout, each made from the other.
#pragma once

#include <QPageLayout>
#include <QPageSize>

#include "printer_settings.h"

// The paper a new user of this system expects when no printer says otherwise: the paper
// library's (PAPERSIZE, else the papersize file), else the locale's LC_PAPER, else A4. Read
// afresh at each call, without changing the program's own locale.
QPageSize LocaleDefaultPaper();

// The settings record of a sheet, with its dimensions whenever the paper has them.
DevMode SetupOf(const QPageLayout& layout);
// The sheet a settings record describes: its own dimensions, else its paper code, else the
// locale's paper.
QPageLayout LayoutOf(const DevMode& mode);
