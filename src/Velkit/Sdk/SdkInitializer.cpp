/*
 * Starts the SDKs from a single component that moves itself under the root node. OnEnable launches
 * attribution and the cloud app, hooks up the test-ads switch and the ad-mediation signal, and
 * initializes game analytics. The rest waits until mediation reports itself ready: then the social
 * network starts, the publisher's core is told about attribution, and attribution's first session
 * is released. OnDisable drops both subscriptions.
 */
#include "Velkit/Sdk/SdkInitializer.h"

#include "Velkit/Events/EventManager.h"
#include "Velkit/Sdk/AttributionInit.h"
#include "Velkit/Sdk/CloudInit.h"
#include "platform/IAdMediation.h"
#include "platform/IAttribution.h"
#include "platform/IGameAnalytics.h"
#include "platform/ISocialNetwork.h"
#include "platform/Identifiers.h"
#include "publisher/core/TovoCore.h"

namespace velkit {
namespace {

using platform::Service;

struct SdkConfig {
    std::string AttributionAppTokenAndroid;
    RECORD_FIELDS(AttributionAppTokenAndroid);
};

Ref<SdkInitializer>& InitializerInstance() {
    return AppLocal<Ref<SdkInitializer>>();
}

} // namespace

void SdkInitializer::OnCreate() {
    // A later instance destroys its whole node, along with whatever else is on it, and the first
    // one stays registered.
    if (InitializerInstance()) {
        GetNode().Destroy();
        return;
    }
    InitializerInstance() = this;
    if (GetNode().Parent() != &Node::Root()) {
        GetNode().SetParent(Node::Root());
    }
}

void SdkInitializer::OnEnable() {
    AttributionInit::InitializeAttribution(LoadConfig<SdkConfig>("SdkInitializer").AttributionAppTokenAndroid);
    CloudInit::InitializeCloud();
    EventManager::OnToggleBidderTestAds() += Observer(*this, &SdkInitializer::ToggleBidderTestAds);
    Service<platform::IAdMediation>().OnSdkInitialized.Subscribe(*this, [this] { OnMediationSDKInitialized(); });
    Service<platform::IAttribution>().AddGlobalCallbackParameter(platform::DeviceIdKey, GetDeviceId());
    Service<platform::IGameAnalytics>().Initialize();
}

void SdkInitializer::OnDisable() {
    EventManager::OnToggleBidderTestAds() -= Observer(*this, &SdkInitializer::ToggleBidderTestAds);
    Service<platform::IAdMediation>().OnSdkInitialized.Unsubscribe(*this);
}

bool SdkInitializer::ToggleBidderTestAds() {
    BidderTestAdsEnabled.SetValue(!BidderTestAdsEnabled.GetValue());
    return BidderTestAdsEnabled;
}

std::string SdkInitializer::GetDeviceId() {
    return platform::StableDeviceId();
}

void SdkInitializer::OnMediationSDKInitialized() {
    Log::Info("The ad-mediation SDK and the publisher's suite are starting");
    InitializeAnalytics();
    publisher::TovoCore::AttributionInitialized();
    // Pairs with the DelayFirstSession option set in AttributionInit, and ends that delay now that
    // mediation is up.
    Service<platform::IAttribution>().EndFirstSessionDelay();
}

void SdkInitializer::InitializeAnalytics() {
    Service<platform::ISocialNetwork>().Initialize().Then(*this, [](const Future<>& start) {
        // Activation needs a started SDK, so a failed start skips it.
        if (start.Succeeded()) {
            Service<platform::ISocialNetwork>().ActivateApp();
        }
    });
}

} // namespace velkit
