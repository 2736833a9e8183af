// The entry of a program with windows, called by the program's own main.
#pragma once

#include "platform/core/program_identity.h"

// Defined by the program: its start once the application exists, with its absolute path first.
int OwlMain(int argc, char* argv[]);

// Names the program, reads the command line, makes the application and calls OwlMain; returns
// the exit status.
int WindowProgramMain(int argc, char* argv[], ProgramIdentity identity);
