#include "platform/IAdMediation.h"
#include "platform/local/LocalService.h"

namespace platform {
namespace {

const ServiceName Name("ads");

/// It starts in any state; it is the ads that then fail to load.
class LocalAdMediation final : public LocalService, public IAdMediation {
public:
    LocalAdMediation() : LocalService(Name) {}

    void Initialize() override {
        Later([this] {
            if (!std::exchange(_isInitialized, true)) {
                OnSdkInitialized.Fire();
            }
        });
    }

    bool IsInitialized() const override { return _isInitialized; }

private:
    bool _isInitialized = false;
};

} // namespace

std::unique_ptr<IAdMediation> IAdMediation::CreateDefault() {
    return std::make_unique<LocalAdMediation>();
}

} // namespace platform
