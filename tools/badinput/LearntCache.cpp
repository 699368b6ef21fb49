/*
 * Stores learnt things as JSON and gives them back only to a program whose key and fingerprint
 * match those in the file. `Read` and `Write` both go through `Load`, which checks the file and
 * yields an empty record when it does not fit. `Read` loads only when the file's time has changed,
 * while `Write` loads afresh under a lock, merges and then replaces the contents. Both leave the
 * result in `_held` and its time in `_readTime`, and `_note` tells how the last load or write
 * went. The key joins the program's build id, or a hash of its file, with a hash of the assets.
 */
#include "badinput/LearntCache.h"

#include "engine/core/Files.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <link.h>
#include <sys/file.h>
#include <unistd.h>

namespace badinput {
namespace {

namespace fs = std::filesystem;

/// Raised when what the file holds changes shape, so that an old file reads as stale.
constexpr int Format = 1;

// On Linux this link leads to the running executable, so the result does not depend on the working
// directory or on how the program was started.
fs::path Program() {
    return fs::read_symlink("/proc/self/exe");
}

/// FNV-1a: quick, and the same on every run, which the standard library's hash need not be.
class Hasher {
public:
    // The state carries over between calls, so only the joined bytes count: "ab" then "c" hashes
    // as "abc". A caller that needs a boundary must add one.
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            // Without the cast, a byte from 0x80 up could be negative as a `char` and would flip
            // the upper bits of the state too.
            _state = (_state ^ static_cast<unsigned char>(c)) * Prime;
        }
    }
    std::string Hex() const { return fmt::format("{:016x}", _state); }

private:
    static constexpr std::uint64_t Prime = 0x100000001b3;
    std::uint64_t _state = 0xcbf29ce484222325;
};

void AddFile(Hasher& hasher, const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    // The last read usually falls short and fails, yet still delivers bytes, hence the test of
    // `gcount`. A file of 100,000 bytes comes as 65,536 and then 34,464.
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0) {
        hasher.Add({buffer.data(), static_cast<std::size_t>(file.gcount())});
    }
}

/// The GNU build id note of the running program, in hex; empty when it was linked without one.
std::string BuildId() {
    std::string id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                if (header.p_type != PT_NOTE) {
                    continue;
                }
                // Names and descriptions in a note are padded to four bytes: a size of 5 takes up
                // 8, and 4 stays 4.
                const auto align = [](std::size_t size) { return (size + 3) & ~std::size_t{3}; };
                // `p_vaddr` is relative to where the object was loaded, so the load address must
                // be added to get a usable pointer.
                const char* at = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
                const char* const end = at + header.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof note);
                    const char* name = at + sizeof note;
                    const auto* description = reinterpret_cast<const unsigned char*>(name + align(note.n_namesz));
                    // The name size of 4 counts the closing zero, which `memcmp` compares as well.
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        auto& into = *static_cast<std::string*>(data);
                        for (std::size_t byte = 0; byte < note.n_descsz; ++byte) {
                            into += fmt::format("{:02x}", description[byte]);
                        }
                        return 1;
                    }
                    at = reinterpret_cast<const char*>(description) + align(note.n_descsz);
                }
            }
            // The first object listed is the program itself; the libraries it loads are not asked.
            return 1;
        },
        &id);
    return id;
}

/// Every file under the folders that the game reads its assets from: the baked ones beside bin, and their sources.
std::string AssetsHash() {
    // The program is taken to lie in a folder directly under the build. For /p/build/bin/tool, the
    // roots below are /p/build/assets and /p/assets.
    const fs::path build = Program().parent_path().parent_path();
    Hasher hasher;
    for (const fs::path& root : {build / "assets", build.parent_path() / "assets"}) {
        std::vector<fs::path> files;
        std::error_code error;
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error)) {
                files.push_back(it->path());
            }
        }
        // Directory iteration has no set order, and the hash depends on order. Without sorting,
        // the same assets could give another key.
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            // The path is hashed relative to the folder above the build, so moving the whole tree
            // keeps the hash, while renaming a file changes it.
            hasher.Add(fs::relative(file, build.parent_path()).generic_string());
            // The zero byte parts the path from the contents, so that bytes cannot shift from one
            // to the other unseen. The length is given because a view made from the literal alone
            // would be empty.
            hasher.Add(std::string_view("\0", 1));
            AddFile(hasher, file);
        }
    }
    return hasher.Hex();
}

/// Holds an exclusive lock on a file beside the cache while it lives.
class FileLock {
public:
    // `flock` waits until any other holder lets go. `O_CLOEXEC` keeps the descriptor, and with it
    // the lock, from passing to a program started by exec.
    explicit FileLock(const fs::path& path) : _descriptor(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (_descriptor >= 0) {
            flock(_descriptor, LOCK_EX);
        }
    }
    // A copy would close the same descriptor a second time.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

private:
    int _descriptor;
};

// Counts the things inside the sections, not the sections: one of 3 and one of 2 give 5. Each
// section must be a record, which `Load` checks and `Write` ensures.
int Count(const Json& learnt) {
    int count = 0;
    for (const auto& [section, things] : learnt.AsObject()) {
        count += static_cast<int>(things.AsObject().size());
    }
    return count;
}

} // namespace

fs::path LearntCache::BuildPath() {
    const fs::path program = Program();
    return program.parent_path().parent_path() / "badinput-learnt" / (program.filename().string() + ".json");
}

std::string LearntCache::BuildKey() {
    std::string id = BuildId();
    // A program linked without a build id is hashed whole instead, so the key still changes with
    // the code.
    if (id.empty()) {
        Hasher hasher;
        AddFile(hasher, Program());
        id = hasher.Hex();
    }
    return fmt::format("{} {}", id, AssetsHash());
}

std::string LearntCache::Hash(std::string_view text) {
    Hasher hasher;
    hasher.Add(text);
    return hasher.Hex();
}

LearntCache::LearntCache(fs::path path, std::string key, std::string fingerprint)
    : _path(std::move(path)), _key(std::move(key)), _fingerprint(std::move(fingerprint)) {}

Json LearntCache::Load(bool isQuiet) {
    const auto setAside = [&](std::string why) {
        _note = fmt::format("{} {}: learning afresh", _path.string(), why);
        if (!isQuiet) {
            Log::Warning("What was learnt in {}", _note);
        }
        return Json(Json::Members{});
    };
    std::error_code error;
    // A file that is not there yet is normal on a first run, so it gets a note but no warning.
    if (!fs::exists(_path, error)) {
        _note = fmt::format("{} holds nothing yet", _path.string());
        return Json::Members{};
    }
    const std::optional<std::string> text = Files::Read(_path.string());
    // Unreadable text and text that does not parse both leave `file` empty. All four pointers are
    // then null, and one test covers every case.
    const std::optional<Json> file = text ? Json::TryParse(*text) : std::nullopt;
    const Json* format = file && file->IsObject() ? file->Find("Format") : nullptr;
    const Json* key = file && file->IsObject() ? file->Find("Key") : nullptr;
    const Json* player = file && file->IsObject() ? file->Find("Player") : nullptr;
    const Json* learnt = file && file->IsObject() ? file->Find("Learnt") : nullptr;
    const bool isWellFormed = learnt && learnt->IsObject() && std::ranges::all_of(learnt->AsObject(), [](auto& each) {
                                  return each.second.IsObject();
                              });
    if (!format || !key || !player || !isWellFormed) {
        return setAside("cannot be read");
    }
    if (*format != Json(Format) || *key != Json(_key)) {
        return setAside(fmt::format("is for another build ({})", key->IsString() ? key->AsString() : key->Dump()));
    }
    if (*player != Json(_fingerprint)) {
        return setAside("was learnt from another undamaged player");
    }
    _note = fmt::format("{} holds {} things", _path.string(), Count(*learnt));
    return *learnt;
}

const Json& LearntCache::Read() {
    std::error_code error;
    // The time is taken before the load. If another program writes in between, the stored time is
    // the older one and the next `Read` loads again.
    const fs::file_time_type time = fs::last_write_time(_path, error);
    if (error || time != _readTime) {
        _held = Load(false);
        _readTime = error ? std::nullopt : std::optional(time);
    }
    return _held;
}

void LearntCache::Write(const Json& learnt) {
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    // Held until `Write` returns, so it spans both the load and the write. Otherwise two programs
    // could merge into the same old contents and the later one would drop the other's things. The
    // folder must exist first, or the lock file could not be created.
    const FileLock lock(_path.string() + ".lock");
    // Contents for another build or player come back as an empty record, so they are replaced
    // rather than merged.
    Json merged = Load(true);
    for (const auto& [section, things] : learnt.AsObject()) {
        Json& into = merged[section];
        if (!into.IsObject()) {
            into = Json::Members{};
        }
        for (const auto& [name, value] : things.AsObject()) {
            // Whatever is kept must judge a case as the learning did, so it must read back exactly.
            if (Json::TryParse(value.Dump()) != value) {
                Log::Warning("What was learnt of {} {} does not read back as it was, and is not kept", section, name);
                continue;
            }
            // For a name that both have, the new value wins; names found only in the file stay.
            into[name] = value;
        }
    }
    Json file = Json::Members{};
    file["Format"] = Format;
    file["Key"] = _key;
    file["Player"] = _fingerprint;
    file["Learnt"] = merged;
    if (!Files::Write(_path.string(), file.Dump())) {
        _note = fmt::format("{} cannot be written", _path.string());
        Log::Warning("What was learnt: {}", _note);
        return;
    }
    // From here `Read` can answer without loading, since the stored time is that of the file just
    // written. If the time cannot be had, it is cleared and the next `Read` loads.
    _held = std::move(merged);
    _readTime = fs::last_write_time(_path, error);
    if (error) {
        _readTime.reset();
    }
    _note = fmt::format("{} holds {} things", _path.string(), Count(_held));
}

} // namespace badinput
