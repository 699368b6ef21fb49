#include "platform/IGameAnalytics.h"
#include "platform/local/LocalService.h"

namespace platform {
namespace {

const ServiceName Name("game-analytics");

/// It starts offline too, since events can wait on the device.
class LocalGameAnalytics final : public LocalService, public IGameAnalytics {
public:
    LocalGameAnalytics() : LocalService(Name) {}

    void Initialize() override {
        Later([this] { _isInitialized = State() != ServiceState::Failing; });
    }

    bool IsInitialized() const override { return _isInitialized; }

private:
    bool _isInitialized = false;
};

} // namespace

std::unique_ptr<IGameAnalytics> IGameAnalytics::CreateDefault() {
    return std::make_unique<LocalGameAnalytics>();
}

} // namespace platform
