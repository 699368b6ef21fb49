/*
 * Prepares the services and the saved level before a launch, then works the console as a player
 * would, by taps and key presses. The helpers use assertions that end only the helper itself, so a
 * failed one does not stop the test that called it.
 */
#include "game/devoptions/DevOptionsTest.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"
#include "platform/local/ServiceSettings.h"
#include "platform/local/SystemSheet.h"

namespace velkit {

void DevOptionsTest::LaunchAllowed(bool isAllowed, int levelIndex, std::string_view functions) {
    const Json list = isAllowed ? Json::Array{std::string(Device)} : Json::Array{"someone-else"};
    const Json services =
        Json::Members{{"attribution", Json::Members{{"id", std::string(Device)}}},
                      {"functions", Json::Members{{"state", std::string(functions)}, {"allowList", list}}}};
    // Both the file and the presets have to be written before Launch for the game to start with
    // them.
    Files::Write(Data.Path() + "/services.json", services.Dump());
    Preset("CurrentLevel", levelIndex);
    Preset("PreDefinedLevel", levelIndex);
    Game.Launch();
}

void DevOptionsTest::UntilCloudSaveIsIdle() {
    Game.Until(
        [] {
            const StateSavingSystem& cloudSave = Systems().StateSavingSystem();
            return cloudSave.IsClientOnline() && !cloudSave.IsSyncInProgress();
        },
        "the cloud save to be idle");
}

void DevOptionsTest::OpenConsole(std::string_view through) {
    if (!through.empty()) {
        Game.Tap(through);
    }
    for (int tap = 1; tap <= 10; ++tap) {
        // Checked before each tap, so a console that opens earlier than the tenth tap fails too.
        ASSERT_FALSE(IsConsoleOpen()) << "after " << tap - 1 << " taps";
        Game.Tap("Version");
    }
    ASSERT_TRUE(IsConsoleOpen());
}

void DevOptionsTest::Enter(std::string_view option, std::string_view text) {
    Game.Tap(option);
    Game.Type(text);
    Input::Get().PressKey(EditKey::Enter);
    Game.Step(2);
}

// A missing node gives "(none)", which an empty field cannot be mistaken for: dynamic_cast turns a
// null pointer into null.
std::string DevOptionsTest::FieldValue(std::string_view option) {
    Node* node = platform::sheet::Canvas().FindDescendant(option);
    if (auto* field = dynamic_cast<ui::TextField*>(node)) {
        return field->Value();
    }
    auto* text = dynamic_cast<ui::Text*>(node);
    return text ? text->Content() : "(none)";
}

void DevOptionsTest::SetAllowed(bool isAllowed) {
    platform::ServiceSettings::Set("functions", "allowList",
                                   isAllowed ? Json::Array{std::string(Device)} : Json::Array{});
}

} // namespace velkit
