// The entry of a program without windows, called by the program's own main.
#pragma once

#include "program_identity.h"

// The program's run, with its absolute path first; returns its exit status.
using ConsoleEntry = int (*)(int argc, char* argv[]);

// Names the program, makes the core application (no display needed) and runs the program's entry;
// returns its exit status.
int ConsoleProgramMain(int argc, char* argv[], ProgramIdentity identity, ConsoleEntry entry);
