// A temporary folder that is also the user's home and configuration folder, and the system's
// configuration folder, while it lives.
#pragma once

#include <memory>
#include <string>

class QTemporaryDir;
class ScopedEnvironment;

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, ending in '/'.
    std::string Path() const;
    // Where the program's settings go when none lies beside the program.
    std::string ConfigFolder() const;
    // Where the program's system-wide settings lie (XDG_CONFIG_DIRS names the folder above it).
    std::string SystemFolder() const;
    // Writes `text` to the file `name` below the folder (creating folders); returns its path.
    std::string Write(const std::string& name, const std::string& text) const;
    static std::string Read(const std::string& path);
    static bool Exists(const std::string& path);

  private:
    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<ScopedEnvironment> Environment;  // the folders above, while it lives
};
