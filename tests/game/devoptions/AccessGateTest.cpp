/*
 * Checks who may use the developer options and how long the cloud's answer is reused. Two tests
 * tap options in the running game and compare the state those options could change with its state
 * before the tap. The other two swap the ICallableFunctions service for a fake and question
 * DebugAccessValidator directly. They swap it after launch, once the start-up check has its
 * answer, and then move the clock past six hours so that the next question reaches the fake.
 */
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/AppConfig.h"
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "devoptions/DebugAccessValidator.h"
#include "engine/device/Device.h"
#include "game/devoptions/DevOptionsTest.h"
#include "platform/ICallableFunctions.h"
#include "platform/local/ServiceSettings.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/config/InputConfig.h"

namespace velkit {
namespace {

/// Every gated member, as the console offers it. The value setters are reached through their buttons.
constexpr std::array GatedOptions{
    "ToggleBidderTestAds",
    "EnableBanner",
    "DisableBanner",
    "ShowBanner",
    "HideBanner",
    "BannerYPosOffsetIOSUp",
    "BannerYPosOffsetAndroidDown",
    "UpdateBannerPosition",
    "DisableInters",
    "EnableInters",
    "ShowInter",
    "ShowRv",
    "EnableTestIAPEvents",
    "Add1000Coins",
    "PrintCloudDeviceID",
    "Cohort2",
    "DoMove",
    "DoWrongMove",
    "WrongMoveStarted",
    "WrongMoveCompleted",
    "TotalStarsUp",
    "ForceUpdateStars",
    "PlayLevel",
    "TimeToDecreaseUp",
    "DecreaseTime",
    "EndLevelTime",
    "CompleteLevel",
    "StarsToAddDown",
    "LevelToStartUp",
    "GoToLevel",
    "FailLevel",
    "BalloonsToAddUp",
    "AddBalloons",
    "OpenMediationDebugger",
    "Tier1ZapsCountUp",
    "AppLoadingTimeOutUp",
    "TapToCopy",
    "WandArrowsRateSlider",
    "DragThresholdUp",
    "DeleteRemoteState",
    "ClearPrefs",
};

/// What any gated option would change.
Json Snapshot(const drive::Player& game) {
    // Reads the live state afresh at each call, so two dumps differ only if something happened
    // between them. A value that changes by itself would break the comparison in the test below.
    const AdConfigs& ads = Configs::RemoteAppConfigs().NonPayersAdConfigs;
    Json::Array views;
    for (const Views view : game.OpenViews()) {
        views.emplace_back(std::string(NameOf(view)));
    }
    Json::Array zaps;
    for (const int count : Systems().StreakSystem().ZapsCountByTier()) {
        zaps.emplace_back(count);
    }
    // The shown texts catch options whose only effect is a number in the console, such as
    // StarsToAddDown.
    const std::vector<std::string> texts = game.Texts();
    // The cast is to a reference and throws std::bad_cast in another level mode, so a snapshot
    // needs a star level.
    auto& stars = dynamic_cast<StarLevelSystem&>(Systems().LevelSystem().LevelMode()).StarSystem();
    return Json::Members{
        {"saved", Json::Members{{"Coins", game.Get("Coins")},
                                {"CurrentLevel", game.Get("CurrentLevel")},
                                {"TotalStars", game.Get("TotalStars")},
                                {"BattlePassProgress", game.Get("BattlePassProgress")}}},
        {"ads", Json::Members{{"banner", ads.CanShowBannerAd},
                              {"inters", ads.CanShowInterstitialAds},
                              {"cards", game.IsShown("HouseAd") || game.IsShown("HouseBanner")},
                              {"sheet", game.IsShown("MediationDebugger")}}},
        {"testEvents", Systems().AnalyticsSystem().CanLogTestAttributionEvents()},
        {"clipboard", Device::Get().Clipboard()},
        {"catalogue", Systems().LevelSystem().GetCatalogueID()},
        {"zaps", zaps},
        {"timeOut", Configs::AppConfigs().AppLoadingTimeOut},
        {"wand", Configs::GameConfigs().ArrowConfigs().WandArrowsRate},
        {"touch", Configs::GameConfigs().InputConfig().TouchThreshold},
        {"stars", stars.RemainingStars()},
        {"views", views},
        {"console", devoptions::DebugConsole::Get().IsVisible()},
        {"texts", Json::Array(texts.begin(), texts.end())},
        {"quit", Engine::Current().HasQuit()},
    };
}

// One way to be refused. IsListed and FunctionsState go to LaunchAllowed, and IsListed also serves
// as the expected result of the log check: the listed device is refused only because the call
// fails.
struct Refusal {
    const char* Why;
    bool IsListed;
    const char* FunctionsState;
};

TEST_F(DevOptionsTest, WithoutAccessNoGatedOptionActs) {
    Game.ExpectError("Debugger validation failed");
    for (const Refusal& refusal :
         {Refusal{"not on the list", false, "online"}, Refusal{"the cloud fails", true, "failing"}}) {
        SCOPED_TRACE(refusal.Why);
        // Gives each round its own log, since the last check of the round asks whether the failure
        // was logged in it.
        Logged.Clear();
        Preset("TotalStars", 9);
        LaunchAllowed(refusal.IsListed, 5, refusal.FunctionsState);
        Game.ReachBoard();
        OpenConsole("Pause");
        // The panel switches work without access and are not in GatedOptions. They have to be on
        // first, because an option such as DragThresholdUp is listed only while its panel is.
        Game.Tap("Show Booster Settings");
        Game.Tap("Show Arrow Settings");
        Game.Step(2);
        EXPECT_EQ(FieldValue("AttributionIdValue"), "") << "the attribution id needs a known allowance";

        for (const char* option : GatedOptions) {
            // Taken again for each option, so that a difference belongs to the option just tapped.
            const std::string before = Snapshot(Game).Dump();
            Game.Tap(option);
            Game.Wait(0.5f); // long enough for an allowed option to have acted
            // An assertion that ends the test, because an option that did act may have closed the
            // console or quit the game, and the taps after it would prove nothing.
            ASSERT_EQ(Snapshot(Game).Dump(), before) << option;
        }
        Enter("LevelToStart", "9");
        EXPECT_EQ(FieldValue("LevelToStart"), "1") << "a typed value is dropped too";
        EXPECT_EQ(Logged.Has("Debugger validation failed"), refusal.IsListed) << "only a failure is logged";
        Game.Kill();
    }
}

// Each round starts with one answer cached and the cloud ready to give the opposite one, so the
// result tells which of the two was used.
TEST_F(DevOptionsTest, AnAnswerIsTrustedForSixHoursEitherWay) {
    for (const bool isAllowed : {true, false}) {
        SCOPED_TRACE(isAllowed ? "allowed" : "refused");
        LaunchAllowed(isAllowed); // the start-up check has the answer
        SetAllowed(!isAllowed);   // which the cloud would now give the other way
        OpenConsole("Settings");
        EXPECT_EQ(FieldValue("AttributionIdValue"), isAllowed ? Device : "");

        int coins = Coins();
        // One minute short of the limit: 21540 of 21600 seconds. The 120 seconds added further
        // down make 21660, which is past it.
        Game.AdvanceClock(6 * 3600 - 60);
        bool hasRun = false;
        // With a known answer the command runs, or is dropped, inside this call; no frame is
        // stepped before the check.
        devoptions::DebugAccessValidator::Instance().ExecuteCommand([&hasRun] { hasRun = true; });
        EXPECT_EQ(hasRun, isAllowed) << "before the call returns";
        Game.Tap("Add1000Coins");
        EXPECT_EQ(Coins(), coins + (isAllowed ? 1000 : 0)) << "from the cache";

        // Once the answer is six hours old the cloud is asked again, and the action waits for its answer.
        Game.AdvanceClock(120);
        // A slow cloud leaves time to look at the state between the tap and the answer.
        Game.Service("functions", "slow");
        coins = Coins();
        Game.Tap("Add1000Coins");
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(FieldValue("AttributionIdValue"), "") << "nothing is known while the cloud is asked";
        Game.Wait(platform::ServiceSettings::SlowSeconds("functions") + 0.5f);
        // The expectation is reversed from here on: the round that began as allowed now gets a
        // refusal and no coins, the other one gets its 1000.
        EXPECT_EQ(Coins(), coins + (isAllowed ? 0 : 1000));
        EXPECT_EQ(FieldValue("AttributionIdValue"), !isAllowed ? Device : "");
        Game.Kill();
    }
}

/// A cloud whose answers are given in turn.
class ScriptedCloud final : public platform::ICallableFunctions {
public:
    explicit ScriptedCloud(std::vector<Json> answers) : _answers(std::move(answers)) {}

    // Hands out the answers in order, whatever is called, in a promise that is already resolved.
    // One call too many makes at() throw, so an unexpected question to the cloud cannot pass
    // unnoticed.
    Future<Json> Call(std::string /*function*/, Json /*arguments*/) override {
        Promise<Json> answer;
        answer.Resolve(_answers.at(_next++));
        return answer.GetFuture();
    }

private:
    std::vector<Json> _answers;
    std::size_t _next = 0;
};

// The five scripted answers are used up one by one: allowed, unreadable, allowed, an object
// without the field, and an empty Json. The sixth question has to come from the cache.
TEST_F(DevOptionsTest, AnUnreadableAnswerIsAFailureThatCachesNothing) {
    Game.ExpectError("Debugger validation failed");
    LaunchAllowed(false);
    // The field is there, but holds a string where a boolean is expected.
    const Json unreadable = Json::Members{{"IsAllowed", "yes"}};
    const Json allowed = Json::Members{{"IsAllowed", true}};
    platform::ReplaceService<platform::ICallableFunctions>(
        std::make_unique<ScriptedCloud>(std::vector<Json>{allowed, unreadable, allowed, Json::Members{}, Json{}}));
    auto& gate = devoptions::DebugAccessValidator::Instance();
    // Returns an empty optional if no answer came, which differs from a refusal. The callback
    // writes to a local of this lambda, so it has to run within the two steps.
    const auto ask = [this, &gate] {
        std::optional<bool> answer;
        gate.GetDebuggerAvailability().Then(Owner,
                                            [&answer](const Future<bool>& isAllowed) { answer = isAllowed.Get(); });
        Game.Step(2);
        return answer;
    };

    Game.AdvanceClock(6 * 3600 + 1); // past the refusal that the game began with
    EXPECT_EQ(ask(), true);
    Game.AdvanceClock(6 * 3600 + 1);
    EXPECT_EQ(ask(), false);
    EXPECT_TRUE(Logged.Has("Debugger validation failed")) << "the previous answer stands, and has lapsed";
    EXPECT_FALSE(gate.IsKnownToBeAllowed());
    // The clock has not moved since the failure. Had that been cached as a refusal, this would be
    // false.
    EXPECT_EQ(ask(), true) << "so the cloud is asked again";
    // An answer without the field, or none at all, is a refusal that is kept.
    Game.AdvanceClock(6 * 3600 + 1);
    EXPECT_EQ(ask(), false);
    Game.AdvanceClock(6 * 3600 + 1);
    EXPECT_EQ(ask(), false);
    EXPECT_EQ(ask(), false) << "from the cache";
}

/// A cloud that answers each call when the test says.
class HeldCloud final : public platform::ICallableFunctions {
public:
    // Keeps the promise unresolved, so the caller waits until the test resolves it. The index in
    // Calls is the order of the calls.
    Future<Json> Call(std::string /*function*/, Json /*arguments*/) override {
        return Calls.emplace_back().GetFuture();
    }

    // Growing the vector may move the promises, so they are addressed by index and not by a kept
    // reference.
    std::vector<Promise<Json>> Calls;
};

// Calls 0 and 1 are plain questions and call 2 belongs to the command. They are answered in the
// order 1, 2, 0 with yes, no, yes, so the kept answer goes from allowed to refused and back to
// allowed.
TEST_F(DevOptionsTest, ChecksMadeWhileOneIsPendingEachAskAndTheLastAnswerToArriveIsKept) {
    LaunchAllowed(false);
    auto cloud = std::make_unique<HeldCloud>();
    // Taken before the pointer is moved away. The service then owns the object, which itself stays
    // where it is.
    HeldCloud& held = *cloud;
    platform::ReplaceService<platform::ICallableFunctions>(std::move(cloud));
    Game.AdvanceClock(6 * 3600 + 1); // past the refusal that the game began with
    auto& gate = devoptions::DebugAccessValidator::Instance();

    std::array<std::optional<bool>, 2> answers;
    for (std::size_t call = 0; call < answers.size(); ++call) {
        // The index is captured by value because the loop variable is gone when the answer
        // arrives.
        gate.GetDebuggerAvailability().Then(
            Owner, [&answers, call](const Future<bool>& isAllowed) { answers.at(call) = isAllowed.Get(); });
    }
    bool hasRun = false;
    gate.ExecuteCommand([&hasRun] { hasRun = true; });
    Game.Step(2);
    ASSERT_EQ(held.Calls.size(), 3) << "none waits for another";

    const auto answer = [this, &held](std::size_t call, bool isAllowed) {
        held.Calls.at(call).Resolve(Json::Members{{"IsAllowed", isAllowed}});
        Game.Step(2);
    };
    answer(1, true);
    EXPECT_EQ(answers[1], true);
    EXPECT_FALSE(answers[0]) << "still pending";
    // At this point the answer of call 1 is cached as allowed, yet the command goes by the refusal
    // given to its own call.
    answer(2, false);
    EXPECT_FALSE(hasRun) << "the command had its own answer";
    EXPECT_FALSE(gate.IsKnownToBeAllowed());
    answer(0, true);
    EXPECT_EQ(answers[0], true);
    EXPECT_TRUE(gate.IsKnownToBeAllowed()) << "the last to arrive is the one kept";
    bool runsNow = false;
    gate.ExecuteCommand([&runsNow] { runsNow = true; });
    EXPECT_TRUE(runsNow) << "from the cache, with no call";
    EXPECT_EQ(held.Calls.size(), 3);
}

} // namespace
} // namespace velkit
