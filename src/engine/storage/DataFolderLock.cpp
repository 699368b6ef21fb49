#include "engine/storage/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The folder itself is locked, since a full disk may have no room for a lock file.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open " + folder.string());
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("Another copy of the game is already running on " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

} // namespace engine
