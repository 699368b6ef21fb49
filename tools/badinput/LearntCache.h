#pragma once

#include "engine/Core.h"

#include <filesystem>

namespace badinput {

using namespace engine;

/// What the harness has learnt, kept in a file of the build so that a build pays for learning it once.
///
/// What learning yields depends only on the code that learns it and the assets that code reads. The game, the driver
/// and the harness are all linked statically into the running program, so the key is that program's build id (which
/// the linker derives from the whole of its content) with a hash of every file under the assets folders the game
/// reads. As a guard the file also holds a fingerprint of the undamaged player the learning started from.
///
/// The file is JSON: sections of named things, each a list of saved entries or a record of values. A file that cannot
/// be read, or that another build or another player wrote, is ignored, and `Note` says why.
class LearntCache {
public:
    /// `<build>/badinput-learnt/<program>.json`, beside the baked assets of the build the program belongs to.
    static std::filesystem::path BuildPath();
    /// The running program's build id and the hash of the assets.
    static std::string BuildKey();
    /// A short hash of a text, in hex.
    static std::string Hash(std::string_view text);

    LearntCache(std::filesystem::path path, std::string key, std::string fingerprint);

    /// The sections the file holds for this key and fingerprint; an empty record when there are none. Reads the file
    /// again only when it has changed since the last time.
    const Json& Read();
    /// Adds `learnt` to what the file holds, under a lock, so that programs learning at once lose nothing of each
    /// other's. A value that would not read back exactly as it is is not written.
    void Write(const Json& learnt);

    const std::filesystem::path& Path() const { return _path; }
    /// What became of the last read or write: which file, how many things it held, and why it was set aside.
    const std::string& Note() const { return _note; }

private:
    Json Load(bool isQuiet);

    std::filesystem::path _path;
    std::string _key;
    std::string _fingerprint;
    std::string _note;
    Json _held = Json::Members{};
    std::optional<std::filesystem::file_time_type> _readTime;
};

} // namespace badinput
