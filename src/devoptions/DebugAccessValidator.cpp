/*
 * Decides whether gated actions may run, by asking a cloud function about the device's attribution
 * id. A command waits on that answer and is dropped unless it is true. Either answer is reused for
 * six hours; a failure counts as a refusal but is not stored, so the next command asks again.
 */
#include "devoptions/DebugAccessValidator.h"

#include "Velkit/Sdk/AttributionInit.h"
#include "platform/ICallableFunctions.h"

namespace devoptions {
namespace {

constexpr double CacheSeconds = 6 * 3600;

struct DebugAccessResponseData {
    bool IsAllowed = false;
    RECORD_FIELDS(IsAllowed);
};

} // namespace

void DebugAccessValidator::ExecuteCommand(Action action) {
    GetDebuggerAvailability().Then(*this, [action = std::move(action)](const Future<bool>& isAllowed) {
        if (isAllowed.Get()) {
            Invoke(action);
        }
    });
}

std::optional<bool> DebugAccessValidator::CachedResult() const {
    return WallClock::UtcNow().SecondsSince(_lastCheckTime) < CacheSeconds ? _cachedResult : std::nullopt;
}

Async<bool> DebugAccessValidator::Ask() {
    if (const auto cached = CachedResult()) {
        co_return *cached;
    }
    try {
        co_await AttributionInit::WaitUntilInitialized();
        const Json arguments = Json::Members{{"attributionId", AttributionInit::AdId()}};
        const Json answer =
            co_await platform::Service<platform::ICallableFunctions>().Call("validateDebugger", arguments);
        // A null answer is a refusal, and is remembered as one. The time is set only after an
        // answer, so a failed call never extends the cache.
        _cachedResult = !answer.IsNull() && FromJson<DebugAccessResponseData>(answer).IsAllowed;
        _lastCheckTime = WallClock::UtcNow();
        co_return *_cachedResult;
    } catch (const std::exception& error) {
        Log::Error("Debugger validation failed: {}", error.what());
        co_return false;
    }
}

Action Gated(Action action) {
    return [action = std::move(action)] { DebugAccessValidator::Instance().ExecuteCommand(action); };
}

} // namespace devoptions
