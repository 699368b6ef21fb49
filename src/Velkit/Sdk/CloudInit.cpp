/*
 * Brings up the cloud app once the platform's dependencies are in order, and publishes the outcome
 * through one app-wide promise. InitializeCloud starts a routine that checks, repairs if needed
 * and checks again, then calls InitializeApp, which tests the options and creates the app. The
 * failures caught on the way end in FailStart, which logs the reason and fails the promise, so
 * that waiters on InitializationTask hear of them.
 */
#include "Velkit/Sdk/CloudInit.h"

#include "platform/ICloudApp.h"

namespace velkit {
namespace {

using platform::DependencyStatus;
using platform::ICloudApp;

struct Start : Object {
    Promise<bool> Outcome;
};

void FailStart(std::string_view reason) {
    Log::Error("[CloudInit] The cloud app did not start: {}", reason);
    AppLocal<Start>().Outcome.Fail(fmt::format("The cloud platform's start failed: {}", reason));
}

Routine CheckDependenciesAndStart() {
    auto& cloud = platform::Service<ICloudApp>();
    try {
        DependencyStatus status = co_await cloud.CheckDependencies();
        if (status != DependencyStatus::Available) {
            co_await cloud.FixDependencies();
            // The status read before the repair is stale, so it is asked for again; the repair
            // gets one try.
            status = co_await cloud.CheckDependencies();
        }
        if (status == DependencyStatus::Available) {
            CloudInit::InitializeApp();
        } else {
            FailStart(NameOf(status));
        }
    } catch (const std::exception& error) {
        FailStart(error.what());
    }
}

} // namespace

void CloudInit::InitializeCloud() {
    StartRoutine(AppLocal<Start>(), CheckDependenciesAndStart());
}

void CloudInit::InitializeApp() {
    try {
        const auto options = LoadConfig<platform::CloudAppOptions>("CloudApp");
        if (options.Environment.empty() || options.ApiKey.empty() || options.ProjectId.empty() ||
            options.AppId.empty()) {
            throw ArgumentError("the app cannot be created, since one of its options is empty");
        }
        auto& cloud = platform::Service<ICloudApp>();
        cloud.CreateApp(options);
        cloud.SetAnalyticsCollectionEnabled(true);
        // Resolved after the app is created and analytics collection is switched on, so whoever
        // wakes on the future finds both done.
        AppLocal<Start>().Outcome.Resolve(true);
        Log::Info("[CloudInit] The cloud app of project {} is ready", options.ProjectId);
    } catch (const std::exception& error) {
        FailStart(error.what());
    }
}

Future<bool> CloudInit::InitializationTask() {
    return AppLocal<Start>().Outcome.GetFuture();
}

bool CloudInit::IsInitialized() {
    return InitializationTask().Succeeded();
}

} // namespace velkit
