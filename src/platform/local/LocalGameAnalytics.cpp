/*
 * Turns design, progression and ad events into named JSON parameters and appends them to one log.
 * Initialization is a queued request, while events are written during the call itself. Both look
 * at the service's state at the moment they act, and only a failing service stops them.
 */
#include "platform/IGameAnalytics.h"
#include "platform/local/EventLog.h"
#include "platform/local/LocalService.h"

namespace platform {
namespace {

const ServiceName Name("game-analytics");

/// It starts offline too, since events can wait on the device.
class LocalGameAnalytics final : public LocalService, public IGameAnalytics {
public:
    LocalGameAnalytics() : LocalService(Name) {}

    void Initialize() override {
        // The state is read when the work runs, so IsInitialized stays false for at least the rest
        // of this frame, and a service that has begun failing by then leaves it false.
        Later([this] { _isInitialized = State() != ServiceState::Failing; });
    }

    bool IsInitialized() const override { return _isInitialized; }

    void NewDesignEvent(const std::string& name, std::optional<float> value) override {
        Send("design", {{"name", name}, {"value", ToJson(value)}});
    }

    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override {
        Send("progression", {{"status", NameOf(status)}, {"progression", progression}});
    }

    void NewAdEvent(AdAction action, AdKind kind, const std::string& sdkName, const std::string& placement) override {
        Send("ad", {{"action", NameOf(action)}, {"type", NameOf(kind)}, {"sdk", sdkName}, {"placement", placement}});
    }

private:
    void Send(std::string_view event, const Json::Members& parameters) const {
        // An event sent while failing is dropped, not kept for later; one sent offline is logged
        // as usual. The test does not depend on _isInitialized.
        if (State() != ServiceState::Failing) {
            _log.Append(event, parameters);
        }
    }

    EventLog _log{"game-analytics"};
    bool _isInitialized = false;
};

} // namespace

std::unique_ptr<IGameAnalytics> IGameAnalytics::CreateDefault() {
    return std::make_unique<LocalGameAnalytics>();
}

} // namespace platform
