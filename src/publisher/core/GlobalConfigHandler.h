#pragma once

#include "publisher/core/ITovoModule.h"

namespace publisher {

struct SettingNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The publisher's document of settings for all its games. Its address is in assets/config/GlobalConfig.json; with
/// none, the document is empty.
class GlobalConfigHandler {
public:
    /// The suite module that starts the fetch, which is tried again until it succeeds.
    static std::unique_ptr<ITovoModule> CreateModule();

    /// Waits for the document. Throws when it has no such entry, or one of another shape.
    template <class T> static Async<T> GetSetting(std::string key) { co_return FromJson<T>(co_await GetEntry(key)); }

private:
    static Async<Json> GetEntry(std::string key);
};

} // namespace publisher
