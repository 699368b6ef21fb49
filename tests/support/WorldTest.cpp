/*
 * Sets up a game with three cheap worlds and starts it from a chosen point in them. The
 * constructor replaces the configurations, and Start then presets the saved progress before
 * launching, so that the game starts from both.
 */
#include "support/WorldTest.h"

namespace velkit {
namespace {

// Builds one world's JSON; doubled braces come out as single ones. `costs` is pasted as it stands
// between the brackets, so "5, 5" becomes two numbers, and `id` also serves as name and sprite
// path.
std::string World(std::string_view type, std::string_view id, std::string_view costs) {
    return fmt::format(R"({{"Data": {{"MetaType": "{}", "MetaWorldId": "{}", "MetaWorldName": "{}",
                           "MetaWorldSprite": "worlds/{}", "BgTopColor": "#102030"}}, "Costs": [{}]}})",
                       type, id, id, id, costs);
}

} // namespace

WorldTest::WorldTest() {
    Game.Configure("MetaSystem", R"({"Meta": "WorldMeta", "FillAmountPerFrame": 4, "FillCurrencyObjPerFrame": 1,
                                     "MetaUpgradeSpeedMin": 0.1, "MetaUpgradeSpeedMax": 0.02,
                                     "CurrencyForMaxSpeed": 100})");
    Game.Configure("WorldMetaSystem", fmt::format(R"({{"Worlds": [{}, {}], "SpecialWorlds": [{}]}})",
                                                  World("Normal", "meadow", "10, 6, 6, 6, 6, 6"),
                                                  World("Normal", "beach", "5, 5, 5, 5, 5, 5"),
                                                  World("Special", "winter", "3, 3, 3, 3, 3, 3, 3")));
    // No other feature's popup comes between.
    Game.Configure("ProfileConfigs", R"({"UnlockLevel": 1000})");
    Game.Configure("NotificationSystem", R"({"PermissionRequestLevels": []})");
}

void WorldTest::Start(int balance, int world, int object, int progress) {
    // Level 6 stays far below the profile's unlock level of 1000 set in the constructor.
    Preset("CurrentLevel", 6);
    Preset("PreDefinedLevel", 6);
    Preset("MetaCurrency", balance);
    Preset("CurrentMetaId", world);
    Preset("MetaObjectInProgress", object);
    Preset("MetaProgress", progress);
    Launch();
    // Both buttons must take a tap before a test goes on.
    Game.Until([this] { return Game.CanTap("Play") && Game.CanTap("Worlds"); }, "a usable home");
}

std::vector<std::string> WorldTest::Order() {
    std::vector<std::string> ids;
    for (const MetaWorldData& world : Meta().WorldDataList()) {
        ids.push_back(world.MetaWorldId);
    }
    return ids;
}

} // namespace velkit
