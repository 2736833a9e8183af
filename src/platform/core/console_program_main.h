// The entry of a program without windows, called by the program's own main.
#pragma once

#include "program_identity.h"

// Defined by the program: its run, with its absolute path first.
int ConsoleMain(int argc, char* argv[]);

// Names the program, makes the core application (no display needed) and calls ConsoleMain;
// returns its exit status.
int ConsoleProgramMain(int argc, char* argv[], ProgramIdentity identity);
