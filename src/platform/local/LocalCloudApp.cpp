/*
 * Plays the cloud app in memory: flags for creation and analytics collection, and a random
 * installation token. Dependency requests are answered in any state, whereas a token needs a
 * working service and a created app. Nothing is saved, so a new run starts without app or token.
 */
#include "platform/ICloudApp.h"
#include "platform/Identifiers.h"
#include "platform/local/LocalService.h"

namespace platform {
namespace {

const ServiceName Name("cloud");

/// Starting the app needs no network, so it starts offline too; only "failing" keeps it from starting.
class LocalCloudApp final : public LocalService, public ICloudApp {
public:
    LocalCloudApp() : LocalService(Name) {}

    Future<DependencyStatus> CheckDependencies() override {
        return AnswerInAnyState([this] {
            return State() == ServiceState::Failing ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
        });
    }

    Future<> FixDependencies() override {
        // The empty work only resolves the future on a later frame; a failing service is still
        // reported as UnavailableOther afterwards.
        return AnswerInAnyState([] {});
    }

    void CreateApp(const CloudAppOptions& /*options*/) override { _isCreated = true; }
    void SetAnalyticsCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    bool IsAnalyticsCollectionEnabled() const override { return _isCollecting; }

    Future<std::string> GetInstallationToken(bool forceRefresh) override {
        return Answer([this, forceRefresh] {
            // Checked when the request runs, not when it is made, so a CreateApp call that comes
            // in between is in time.
            if (!_isCreated) {
                throw ServiceError("The cloud app has not been created");
            }
            // Without forceRefresh, repeated requests get the same token; the first one makes it.
            if (forceRefresh || _token.empty()) {
                _token = RandomHex(48);
            }
            return _token;
        });
    }

private:
    bool _isCreated = false;
    bool _isCollecting = false;
    std::string _token;
};

} // namespace

std::unique_ptr<ICloudApp> ICloudApp::CreateDefault() {
    return std::make_unique<LocalCloudApp>();
}

} // namespace platform
