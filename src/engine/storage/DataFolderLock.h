#pragma once

#include <filesystem>

namespace engine {

/// Keeps a second copy of the game away from a data folder. The system drops the lock when the
/// process ends, however it ends, so a crash never leaves it behind.
class DataFolderLock {
public:
    /// The saved game's file within the folder.
    static constexpr const char* SaveFileName = "preferences.db";

    /// Creates the folder if need be, for its owner alone, and closes the player's existing one to others: one that
    /// holds the save, or any when `isOwn` says that the game names the folder itself. Throws, with a message for the
    /// player, when it is in use or cannot be written.
    explicit DataFolderLock(const std::filesystem::path& folder, bool isOwn = false);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    void CloseToOthers(const std::filesystem::path& folder, bool isOwn) const;

    int _descriptor = -1;
};

} // namespace engine
