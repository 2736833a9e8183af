// A file written whole or not at all: its bytes go to a temporary file beside it, which takes the
// file's name only once every byte is written, so a full disk or a failed write leaves neither a
// partial file nor an empty one, and an old file of that name keeps its content.
#pragma once

#include <string>
#include <string_view>

class WholeFile {
  public:
    explicit WholeFile(std::string path);
    ~WholeFile();  // a file never committed leaves nothing behind
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the temporary file; false, with Error() saying why, when the folder takes none.
    bool Open();
    // Writes all of `bytes` and puts the file in place; false, with Error(), when any step fails.
    bool Commit(std::string_view bytes);
    const std::string& Error() const { return Failure; }

  private:
    bool Fail();

    std::string Path;
    std::string Temporary;
    int Descriptor = -1;
    bool Committed = false;
    std::string Failure;
};
