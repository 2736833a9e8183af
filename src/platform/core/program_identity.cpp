// The running program's identity, set once by its main.
#include "program_identity.h"

#include <utility>

namespace {
ProgramIdentity Identity;
}

void SetProgramIdentity(ProgramIdentity identity) {
    Identity = std::move(identity);
}

const ProgramIdentity& RunningProgram() {
    return Identity;
}
