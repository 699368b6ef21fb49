/*
 * Answers the social network interface on the device, holding an activation flag and the data
 * processing limits in memory. Activation counts only once Initialize has been answered, so
 * Initialize comes before ActivateApp.
 */
#include "platform/ISocialNetwork.h"
#include "platform/local/LocalService.h"

namespace platform {
namespace {

const ServiceName Name("social");

class LocalSocialNetwork final : public LocalService, public ISocialNetwork {
public:
    LocalSocialNetwork() : LocalService(Name) {}

    Future<> Initialize() override {
        return Answer([this] { _isInitialized = true; });
    }

    void ActivateApp() override {
        // Both conditions are read when the callback runs, not at the call. A repeated activation
        // while the service is not working turns the flag back to false.
        Later([this] { _isAppActivated = _isInitialized && IsWorking(); });
    }

    bool IsAppActivated() const override { return _isAppActivated; }
    void SetDataProcessing(DataProcessing limits) override { _limits = std::move(limits); }
    const DataProcessing& GetDataProcessing() const override { return _limits; }

private:
    DataProcessing _limits;
    bool _isInitialized = false;
    bool _isAppActivated = false;
};

} // namespace

std::unique_ptr<ISocialNetwork> ISocialNetwork::CreateDefault() {
    return std::make_unique<LocalSocialNetwork>();
}

} // namespace platform
