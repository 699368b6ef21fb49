#pragma once

#include "publisher/core/ITovoModule.h"
#include "publisher/core/ITovoSettingsProvider.h"

namespace publisher {

/// Starts the ad-mediation SDK and the suite's modules, and tells when they are ready.
class TovoCore {
public:
    /// Before `Initialize`. A module that is also a settings provider is registered as one.
    static void AddModule(std::unique_ptr<ITovoModule> module);
    /// The modules start on the next frame, one after the other. One that fails is logged and passed over.
    static void Initialize(TovoCoreData coreData);

    static bool IsInitialized();
    static bool IsPostInitialized();
    static int ModuleCount();
    static Signal<>& OnInitialized();
    /// After every module, the late ones too.
    static Signal<>& OnPostInitialized();
    static Signal<ITovoModule&>& OnModuleInitialized();

    /// Tells the identity service that the attribution SDK has started.
    static void AttributionInitialized();
    /// Null when there is none of that name.
    static ITovoSettingsProvider* FindSettingsProvider(std::string_view name);
};

} // namespace publisher
