/*
 * mkdtemp fills in the X's of `_path` in place, so the destructor removes the very folder that was
 * made.
 */
#include "drive/TempFolder.h"

#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "quivarn-XXXXXX") {
    if (!mkdtemp(_path.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
