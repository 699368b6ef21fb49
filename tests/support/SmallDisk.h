#pragma once

#include <cstdint>
#include <filesystem>

/// While it lives, the databases opened in `folder` are told the disk is full by any write that would make the
/// folder's files pass `capacityBytes` together, as on a disk of that size. Other files count, but are not stopped.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, uintmax_t capacityBytes);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Tells the device how much room is left, as a desktop's look at its disk every few seconds does.
    void TellTheDevice() const;

    /// What the files in a folder take now.
    static uintmax_t UsedBytes(const std::filesystem::path& folder);
};
