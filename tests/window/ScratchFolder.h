// A fresh folder under the system's temporary directory, removed with its
// contents when the object goes.
#pragma once

#include <filesystem>

class ScratchFolder {
public:
    // Throws std::runtime_error when no folder can be made.
    explicit ScratchFolder(const char* prefix = "tovi-test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
