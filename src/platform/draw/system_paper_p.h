// Inside the platform: the system's default paper as a sheet of our paper table.
#pragma once

#include "standard_papers_p.h"

// The paper a new user of this system expects when no printer says otherwise: the paper
// library's (PAPERSIZE, else the papersize file), else the locale's LC_PAPER, else A4. Read
// afresh at each call, without changing the program's own locale.
SheetPaper LocaleDefaultSheet();
