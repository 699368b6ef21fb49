#pragma once

#include "devoptions/console/DebugConsole.h"
#include "support/GameTest.h"

namespace velkit {

/// The whole game, on a device that the cloud's allow-list does or does not name.
class DevOptionsTest : public GameTest {
protected:
    static constexpr std::string_view Device = "tester-7";

    /// Launches at home on level 6, with this device on the allow-list or off it, and the cloud function in that state.
    void LaunchAllowed(bool isAllowed, int levelIndex = 5, std::string_view functions = "online");
    /// Ten taps on the version line of the settings panel behind `through`: "Settings" at home, "Pause" in a level,
    /// or nothing when the panel is open.
    void OpenConsole(std::string_view through);
    /// Types a number into an option's field, and lets go of it.
    void Enter(std::string_view option, std::string_view text);
    /// Waits until the cloud save is online and done fetching, so that it would take a deletion.
    void UntilCloudSaveIsIdle();
    /// Changes the allow-list while the game runs. The cloud asks it afresh at every call.
    static void SetAllowed(bool isAllowed);

    /// What an option's field or text shows.
    static std::string FieldValue(std::string_view option);
    static bool IsConsoleOpen() { return devoptions::DebugConsole::Get().IsVisible(); }
    int Coins() const { return Game.Get("Coins").AsInt(); }
};

} // namespace velkit
