#include "engine/storage/DataFolderLock.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, bool isOwn) {
    // The save and the ids are the player's own: the folder is made for its owner alone. Its parents are not ours.
    const std::filesystem::path own = folder.has_filename() ? folder : folder.parent_path();
    if (own.has_parent_path()) {
        std::filesystem::create_directories(own.parent_path());
    }
    if (mkdir(own.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + folder.string());
    }
    // The folder itself is locked, since a full disk may have no room for a lock file.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open " + folder.string());
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("Another copy of the game is already running on " + folder.string());
    }
    if (faccessat(_descriptor, ".", W_OK, AT_EACCESS) != 0) {
        const int reason = errno;
        close(_descriptor);
        throw std::system_error(reason, std::generic_category(), "Cannot write to " + folder.string());
    }
    CloseToOthers(folder, isOwn);
}

void DataFolderLock::CloseToOthers(const std::filesystem::path& folder, bool isOwn) const {
    // Earlier versions left the folder open to every account, and an installer may have made it so. The game's own
    // is closed before anything is saved in it, and one that already holds the save is taken as the game's own too;
    // a shared folder (sticky, like the temporary one) or another account's never is.
    struct stat info {};
    const mode_t others = S_IRWXG | S_IRWXO;
    if (fstat(_descriptor, &info) != 0 || info.st_uid != geteuid() || (info.st_mode & others) == 0 ||
        (info.st_mode & S_ISVTX) != 0 || (!isOwn && faccessat(_descriptor, SaveFileName, F_OK, 0) != 0)) {
        return;
    }
    if (fchmod(_descriptor, info.st_mode & ~others) != 0) {
        Log::Warning("Cannot close {} to other accounts: {}", folder.string(), std::strerror(errno));
    }
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

} // namespace engine
