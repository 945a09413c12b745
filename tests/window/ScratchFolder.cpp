/*
 * Makes a uniquely named temporary folder that lives as long as its object.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

ScratchFolder::ScratchFolder(const char* prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder from " + pattern);
    }
    // mkdtemp has replaced the X characters in place, so pattern now holds the real name.
    path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // With an error_code, remove_all reports file system errors instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
