/*
 * Connects the developer console to the options list, to the settings system's request to open it,
 * and to analytics. The subscriptions are made while the systems exist but are not yet
 * initialised, so whatever needs running systems waits in a callback.
 */
#include "app/wiring/Wiring.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Configurations/VelkitVersion.h"
#include "Velkit/Game/Settings/GameSettingsSystem.h"
#include "devoptions/DebugAccessValidator.h"
#include "devoptions/DebugOptions.h"
#include "devoptions/MouseCreative.h"
#include "devoptions/console/DebugConsole.h"

namespace app {

void WireDevOptions() {
    using namespace devoptions;
    DebugConsole& console = DebugConsole::Get();
    console.AddContainer("DebugOptions", DebugOptions::Current().Options());
    console.VisibilityChanged.Subscribe(console,
                                        [](bool state) { Systems().AnalyticsSystem().DebugConsoleOpened(state); });

    Systems().GameSettingsSystem().DebugConsoleRequested.Subscribe(console, [&console] { console.Show(); });
    // Added only after initialisation, so this panel is missing from the console until then.
    Systems().Initialized.Subscribe(console, [&console] {
        console.AddContainer("VelkitVersion", {{"Velkit", "FullVersion", TextOption{VelkitVersion::FullVersion}}});
    });
    // Asked early, so that the answer is at hand when the console is first used.
    Systems().Started.Subscribe(console, [] {
        // The returned future is dropped on purpose: the validator keeps the answer itself.
        DebugAccessValidator::Instance().GetDebuggerAvailability();
        MouseCreative::CreateIfShown();
    });
}

} // namespace app
