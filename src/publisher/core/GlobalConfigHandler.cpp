/*
 * Fetches the publisher's settings document and answers lookups from it. The module's `Initialize`
 * reads the endpoint and starts the fetch, and a promise hands the document to the readers.
 * `GetEntry` can therefore be called before the document is there, but it waits for as long as the
 * fetch keeps failing.
 */
#include "publisher/core/GlobalConfigHandler.h"

#include "platform/IHttp.h"

namespace publisher {
namespace {

struct GlobalConfig : Object {
    std::string Endpoint;
    RECORD_FIELDS(Endpoint);

    // Not among the `RECORD_FIELDS`, because the fetch supplies it and not the config file.
    Promise<Json> Document;
};

Routine FetchUntilAnswered(Ref<GlobalConfig> config) {
    constexpr int LongestWaitExponent = 6;
    // The exponent rises from 1 to 6 and stays there, so the waits are 2, 4, 8, 16, 32 and then 64
    // seconds each.
    for (int retry = 1;; retry = std::min(retry + 1, LongestWaitExponent)) {
        try {
            const std::string text = co_await platform::Service<platform::IHttp>().Send({config->Endpoint});
            config->Document.Resolve(Json::Parse(text).AsObject());
            co_return;
        } catch (const std::exception& error) {
            Log::Warning("[Global Config] Fetch failed: {}", error.what());
        }
        // Stands after the handler because C++ allows no `co_await` inside a catch block. A reply
        // that fails to parse leads here just as a failed request does.
        co_await RealSeconds(1 << retry);
    }
}

class GlobalConfigModule final : public ITovoModule {
public:
    Routine Initialize(MainThreadDispatcher, TovoCoreData) override {
        auto& config = AppLocal<GlobalConfig>();
        LoadConfig("GlobalConfig", config);
        if (config.Endpoint.empty()) {
            config.Document.Resolve(Json::Members{});
        } else {
            // Not awaited, so `Initialize` finishes without the document.
            StartRoutine(config, FetchUntilAnswered(config));
        }
        co_return;
    }
};

} // namespace

std::unique_ptr<ITovoModule> GlobalConfigHandler::CreateModule() {
    return std::make_unique<GlobalConfigModule>();
}

// `key` is taken by value, so that it lives in the coroutine across the wait.
Async<Json> GlobalConfigHandler::GetEntry(std::string key) {
    const Json document = co_await AppLocal<GlobalConfig>().Document.GetFuture();
    if (const Json* entry = document.Find(key)) {
        co_return *entry;
    }
    throw SettingNotFound("[Global Config] Setting not found: " + key);
}

} // namespace publisher
