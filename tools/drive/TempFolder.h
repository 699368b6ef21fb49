#pragma once

#include <string>

/// A new, empty folder that is removed with everything in it when this is destroyed.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};
