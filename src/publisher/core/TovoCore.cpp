/*
 * Collects the suite's modules and starts them from one routine, once a run. `Core` holds the
 * shared state, reached through `AppLocal`. `AddModule` fills it; `Initialize` closes the list and
 * launches `Start`, which runs the ordinary modules, marks and announces the core as initialised,
 * then does the same with the late ones.
 */
#include "publisher/core/TovoCore.h"

#include "platform/IAdMediation.h"
#include "publisher/core/MainThreadDispatcher.h"
#include "publisher/core/TovoUserData.h"
#include "publisher/core/WhoAmIService.h"

#include <algorithm>

namespace publisher {
namespace {

struct DetectedIssuesSettings : ITovoSettingsInfo {
    std::string Key;
};

class DetectedIssuesProvider final : public ITovoSettingsProvider {
public:
    std::string Name() const override { return "Detected Issues"; }
    std::shared_ptr<ITovoSettingsInfo> GetSettings() override { return _settings; }
    void ApplySettings(std::shared_ptr<ITovoSettingsInfo> settings) override { _settings = std::move(settings); }

private:
    std::shared_ptr<ITovoSettingsInfo> _settings = std::make_shared<DetectedIssuesSettings>();
};

struct Core : Object {
    Routine Start() {
        co_await NextFrame();
        // Stable, so modules of equal priority start in the order they were added: priorities 1,
        // 0, 0 run as second, third, first.
        std::ranges::stable_sort(Modules, {}, &ITovoModule::Priority);
        co_await StartModules(false);
        // The flag goes up before the signal, so a handler that asks `IsInitialized` already gets
        // true.
        IsInitialized = true;
        Initialized.Fire();
        co_await StartModules(true);
        IsPostInitialized = true;
        PostInitialized.Fire();
    }

    Routine StartModules(bool isPostInitialize) {
        const TovoCoreContext context{MainThreadDispatcher::Instance(), Data};
        // The loop is suspended while a module starts, so the list must not change meanwhile;
        // `AddModule` refuses new ones once `HasStarted` is set.
        for (const auto& module : Modules) {
            if (module->IsPostInitialize() != isPostInitialize) {
                continue;
            }
            // A throw from `Initialize` skips `OnInitialize`, yet the loop goes on and
            // `ModuleInitialized` fires for that module as well.
            try {
                co_await module->Initialize(context.Dispatcher, Data);
                module->OnInitialize(context);
            } catch (const std::exception& error) {
                Log::Error("[Tovo] A module failed to start: {}", error.what());
            }
            ModuleInitialized.Fire(*module);
        }
    }

    TovoCoreData Data;
    std::vector<std::unique_ptr<ITovoModule>> Modules;
    DetectedIssuesProvider Issues;
    // Pointers without ownership: to `Issues` above, and to modules that `Modules` keeps alive.
    std::vector<ITovoSettingsProvider*> Providers{&Issues};
    bool HasStarted = false;
    bool IsInitialized = false;
    bool IsPostInitialized = false;
    Signal<> Initialized;
    Signal<> PostInitialized;
    Signal<ITovoModule&> ModuleInitialized;
};

} // namespace

void TovoCore::AddModule(std::unique_ptr<ITovoModule> module) {
    Core& core = AppLocal<Core>();
    if (core.HasStarted) {
        throw InvalidOperationError("the suite has already started");
    }
    // Done before the move below, which leaves `module` empty; the object itself stays at the same
    // address.
    if (auto* provider = dynamic_cast<ITovoSettingsProvider*>(module.get())) {
        core.Providers.push_back(provider);
    }
    core.Modules.push_back(std::move(module));
}

void TovoCore::Initialize(TovoCoreData coreData) {
    Core& core = AppLocal<Core>();
    if (std::exchange(core.HasStarted, true)) {
        return;
    }
    core.Data = std::move(coreData);
    MainThreadDispatcher::Instance();
    // Comes before the modules start, since the privacy notice compares the recorded install
    // version with the running one.
    TovoUserData::RecordInstall(core.Data.AppVersion);
    platform::Service<platform::IAdMediation>().Initialize();
    StartRoutine(core, core.Start());
}

bool TovoCore::IsInitialized() {
    return AppLocal<Core>().IsInitialized;
}

bool TovoCore::IsPostInitialized() {
    return AppLocal<Core>().IsPostInitialized;
}

int TovoCore::ModuleCount() {
    return static_cast<int>(AppLocal<Core>().Modules.size());
}

Signal<>& TovoCore::OnInitialized() {
    return AppLocal<Core>().Initialized;
}

Signal<>& TovoCore::OnPostInitialized() {
    return AppLocal<Core>().PostInitialized;
}

Signal<ITovoModule&>& TovoCore::OnModuleInitialized() {
    return AppLocal<Core>().ModuleInitialized;
}

void TovoCore::AttributionInitialized() {
    WhoAmIService::Start();
}

ITovoSettingsProvider* TovoCore::FindSettingsProvider(std::string_view name) {
    const auto& providers = AppLocal<Core>().Providers;
    // If two providers share a name, the first registered wins, and `Issues` stands ahead of the
    // modules.
    const auto found = std::ranges::find(providers, name, &ITovoSettingsProvider::Name);
    return found == providers.end() ? nullptr : *found;
}

} // namespace publisher
