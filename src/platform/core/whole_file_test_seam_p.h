// For tests only: WholeFile as on a file system without unnamed files, where the temporary file
// has a name from the start.
#pragma once

// While `refused`, every WholeFile opened takes the named temporary file, as when O_TMPFILE
// answers EOPNOTSUPP.
void RefuseUnnamedFilesForTests(bool refused);
