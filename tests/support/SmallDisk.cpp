/*
 * Makes SQLite report a full disk once the files of one folder would pass a set size. A layer
 * registered as SQLite's default wraps the files that its own layer opens: writes and truncates
 * are first measured against the room left, and other calls go straight on. Folder, limit and
 * on/off flag sit in one static record that the callbacks read, so one limit is in force at a
 * time. A database already open through SQLite's own layer is not limited.
 */
#include "support/SmallDisk.h"

#include "engine/device/Device.h"

#include <sqlite3.h>

namespace {

struct Disk {
    std::filesystem::path Folder;
    uintmax_t CapacityBytes = 0;
    bool IsSmall = false;
    sqlite3_vfs* Real = nullptr;
    sqlite3_vfs Small{};
};

Disk& TheDisk() {
    static Disk disk;
    return disk;
}

/// SQLite's own file follows this one in the space it gives the layer.
struct alignas(8) LimitedFile {
    // Must stay first: SQLite treats this memory as a sqlite3_file and finds pMethods there.
    sqlite3_file Base;
    bool IsInFolder;
};

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<LimitedFile*>(file) + 1);
}

// Only growth is measured, so overwriting or shrinking passes. With a capacity of 1000, 900 used
// and a file of 400, an end of 500 gives 900 + 100 = 1000 and fits, while 501 is refused.
bool WouldOverfill(sqlite3_file* file, sqlite3_int64 end) {
    sqlite3_file* real = RealOf(file);
    sqlite3_int64 size = 0;
    if (!TheDisk().IsSmall || !reinterpret_cast<LimitedFile*>(file)->IsInFolder ||
        real->pMethods->xFileSize(real, &size) != SQLITE_OK || end <= size) {
        return false;
    }
    return SmallDisk::UsedBytes(TheDisk().Folder) + static_cast<uintmax_t>(end - size) > TheDisk().CapacityBytes;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (WouldOverfill(file, offset + amount)) {
        return SQLITE_FULL;
    }
    sqlite3_file* real = RealOf(file);
    return real->pMethods->xWrite(real, data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (WouldOverfill(file, size)) {
        return SQLITE_FULL;
    }
    sqlite3_file* real = RealOf(file);
    return real->pMethods->xTruncate(real, size);
}

/// Passes a call on to SQLite's own file.
template <auto Member, class... Args> int Forward(sqlite3_file* file, Args... args) {
    sqlite3_file* real = RealOf(file);
    return (real->pMethods->*Member)(real, args...);
}

template <auto Member, class... Args> void ForwardVoid(sqlite3_file* file, Args... args) {
    sqlite3_file* real = RealOf(file);
    (real->pMethods->*Member)(real, args...);
}

const sqlite3_io_methods LimitedMethods{
    .iVersion = 3,
    .xClose = Forward<&sqlite3_io_methods::xClose>,
    .xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Forward<&sqlite3_io_methods::xSync, int>,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = ForwardVoid<&sqlite3_io_methods::xShmBarrier>,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int Open(sqlite3_vfs* /*small*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* realDisk = TheDisk().Real;
    sqlite3_file* real = RealOf(file);
    const int result = realDisk->xOpen(realDisk, name, real, flags, outFlags);
    auto* limited = reinterpret_cast<LimitedFile*>(file);
    // SQLite may call xClose after a failed open if methods are set, so they are set just when the
    // real file has its own.
    limited->Base.pMethods = real->pMethods ? &LimitedMethods : nullptr;
    const std::filesystem::path path = name ? std::filesystem::path(name) : std::filesystem::path();
    // Settled once, at opening. The parent must match exactly, so a database in a subfolder counts
    // towards the limit but is not stopped.
    limited->IsInFolder = path.parent_path() == TheDisk().Folder;
    return result;
}

} // namespace

SmallDisk::SmallDisk(std::filesystem::path folder, uintmax_t capacityBytes) {
    Disk& disk = TheDisk();
    if (!disk.Real) {
        // Looked up once, before the layer becomes the default; a later lookup could find the
        // layer itself, and Open would then call itself without end.
        disk.Real = sqlite3_vfs_find(nullptr);
        disk.Small = *disk.Real;
        disk.Small.zName = "small-disk";
        // SQLite allocates this many bytes for a file, which must hold LimitedFile and the real
        // file behind it.
        disk.Small.szOsFile = static_cast<int>(sizeof(LimitedFile)) + disk.Real->szOsFile;
        disk.Small.xOpen = Open;
    }
    disk.Folder = std::filesystem::weakly_canonical(folder);
    disk.CapacityBytes = capacityBytes;
    disk.IsSmall = true;
    // Databases opened through it may outlive this object, so it stays registered, as a disk that has room again.
    sqlite3_vfs_register(&disk.Small, 1);
}

SmallDisk::~SmallDisk() {
    TheDisk().IsSmall = false;
    sqlite3_vfs_register(TheDisk().Real, 1);
}

void SmallDisk::TellTheDevice() const {
    const uintmax_t used = UsedBytes(TheDisk().Folder);
    const uintmax_t capacity = TheDisk().CapacityBytes;
    // The subtraction is unsigned and would wrap when the folder is already over its limit, so
    // that case gives 0.
    engine::Device::Get().EditFacts().FreeDiskBytes = static_cast<std::int64_t>(used < capacity ? capacity - used : 0);
}

uintmax_t SmallDisk::UsedBytes(const std::filesystem::path& folder) {
    uintmax_t used = 0;
    std::error_code gone;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, gone)) {
        const uintmax_t size = entry.is_regular_file(gone) ? entry.file_size(gone) : 0;
        // A file deleted after it was listed sets the error and adds 0; on failure file_size
        // returns the largest uintmax_t, which must not be summed.
        used += gone ? 0 : size;
    }
    return used;
}
