/*
 * Builds the rows of the developer console and the actions behind them. Each row pairs a category
 * and a name with a button, number, switch or text, and four groups of rows are joined into one
 * list. Rows refer to this object's fields, so a number set in one row is what the button beside
 * it reads when it acts; the object must therefore outlive the rows. Buttons and number writes
 * here pass the access check first, so an action may run some time after its press.
 */
#include "devoptions/DebugOptions.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/AppConfig.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Game/Pause/GamePauseSystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/Moves/MovesLevelSystem.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Sdk/AttributionInit.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Utility/Utility.h"
#include "devoptions/DebugAccessValidator.h"
#include "devoptions/TuningPanels.h"
#include "devoptions/console/DebugConsole.h"
#include "engine/storage/Preferences.h"
#include "platform/IAdMediation.h"
#include "platform/ICloudApp.h"

namespace devoptions {
namespace {

// The base of the buttons here: the other helpers wrap their work in this one, which puts the
// access check around all of it.
ButtonOption Does(Action action) {
    return {Gated(std::move(action))};
}

/// Hides the console, and then acts.
ButtonOption ClosesFirst(Action action) {
    // Hiding is inside the gate too, so on a refused device the console stays open and nothing
    // happens.
    return Does([action = std::move(action)] {
        DebugConsole::Get().Hide();
        action();
    });
}

/// Acts, and then hides the console.
ButtonOption Closes(Action action) {
    return Does([action = std::move(action)] {
        action();
        DebugConsole::Get().Hide();
    });
}

// Whether a level button leaves the console open, for repeated presses, or hides it after acting.
enum class Closing { Stays, Closes };

/// Does nothing, and leaves the console open, unless a level is being played in a mode of that kind.
template <class Mode> ButtonOption InLevel(std::function<void(Mode&)> action, Closing closing = Closing::Stays) {
    // These conditions are tested after the access check, not when the row is built or pressed. If
    // the level ends while the answer is on its way, the action is skipped.
    return Does([action = std::move(action), closing] {
        const IUISystem& views = Systems().UISystem();
        const bool isOver = std::ranges::any_of(
            std::array{Views::LevelCompleteCelebrationView, Views::LevelComplete, Views::LevelFail, Views::Revive},
            [&views](Views view) { return views.IsViewActive(view); });
        // The cast selects the kind of level: a row for timer levels finds null in a moves level
        // and does nothing, while one for the base type accepts whichever mode is running.
        auto* mode = dynamic_cast<Mode*>(&Systems().LevelSystem().LevelMode());
        if (!mode || !views.IsViewActive(Views::GameplayView) || isOver) {
            return;
        }
        // The console is reached through the pause popup, which would otherwise stay over what follows.
        Systems().GamePauseSystem().HidePauseView(true);
        // Only the mode is passed in, looked up afresh on each press, so a row never holds on to
        // the mode of an earlier level.
        action(*mode);
        if (closing == Closing::Closes) {
            DebugConsole::Get().Hide();
        }
    });
}

// Takes the rule as a pointer to a member, so one helper serves banners and interstitials. Payers
// and non-payers have separate configs, and both are written so that the switch works whichever
// group the player is in.
ButtonOption SetsAdRule(bool AdConfigs::*rule, bool isOn) {
    return Does([rule, isOn] {
        Configs::RemoteAppConfigs().NonPayersAdConfigs.*rule = isOn;
        Configs::RemoteAppConfigs().PayersAdConfigs.*rule = isOn;
    });
}

// Plays a whole move in one press: detected with the given outcome, then completed at once. The
// console stays open, so several moves can be made in a row.
ButtonOption MakesMove(bool isSuccessful) {
    return InLevel<MovesLevelSystem>([isSuccessful](auto& mode) {
        mode.MovesSystem().MoveDetected(isSuccessful);
        mode.MovesSystem().MoveCompleted();
    });
}

ButtonOption UsesCatalogue(const char* id) {
    return Does([id] { Systems().LevelSystem().LevelMode().UpdateCatalogue(id); });
}

/// A switch that adds a sub-panel to the console while it is on. It needs no access: only the panel's edits do.
Option ShowsPanel(std::string category, const std::string& name, bool& isVisible, OptionContainer (*make)()) {
    const auto set = [name, make, &isVisible](bool isShown) {
        // Setting the state it already has does nothing, so a panel is not added twice or removed
        // when absent. The flag changes before the console does.
        if (std::exchange(isVisible, isShown) == isShown) {
            return;
        }
        if (isShown) {
            DebugConsole::Get().AddContainer(name, make());
        } else {
            // The panel is found by the name it was added under, so each switch needs a name of
            // its own.
            DebugConsole::Get().RemoveContainer(name);
        }
    };
    return {std::move(category), name, SwitchOption{[&isVisible] { return isVisible; }, set}};
}

// Looks only at the cached answer, so showing this text never sends a request. The id appears once
// the device is known to be allowed, and goes again when that answer is six hours old.
std::string AttributionId() {
    return DebugAccessValidator::Instance().IsKnownToBeAllowed() ? AttributionInit::AdId() : "";
}

void ClearPrefs() {
    // Nothing may write them back before the game has gone.
    Preferences().DeleteAllUntilExit();
    Engine::Current().RequestQuit();
}

} // namespace

// The list is a copy, but its rows still refer to this object. Groups are joined in the order
// written here.
OptionContainer DebugOptions::Options() {
    OptionContainer all;
    for (const OptionContainer& part : {LevelOptions(), PlayerOptions(), AdOptions(), PanelSwitches()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Each flag is passed by reference and lives in this object, so a switch shows the state that its
// own last change left.
OptionContainer DebugOptions::PanelSwitches() {
    return {
        ShowsPanel("BoosterContainer", "Show Booster Container Settings", _isBoosterContainerMenuVisible,
                   BoosterContainerDebugSettings),
        ShowsPanel("Arrow Setting", "Show Arrow Settings", _isArrowMenuVisible, ArrowDebugSettings),
        ShowsPanel("Booster Setting", "Show Booster Settings", _isBoosterMenuVisible, BoosterDebugSettings),
        ShowsPanel("Camera Config", "Show Camera Settings", _isCameraMenuVisible, CameraDebugSettings),
    };
}

// A number row for one streak tier, counted from 0, so the row named Tier1 passes 0. A tier
// outside the array throws here, while the rows are being built.
NumberOption DebugOptions::ZapsOfTier(std::size_t tier) {
    int& kept = _tierZapsCount.at(tier);
    const auto get = [tier, &kept] {
        const auto& counts = Systems().StreakSystem().ZapsCountByTier();
        // Read on first display, because the rows are built before the systems are initialised.
        // After that the kept number is shown, even if the streak system's own changes. If the
        // table has only two tiers, the third row shows -1 until a number is entered.
        if (kept < 0 && tier < counts.size()) {
            kept = counts[tier];
        }
        return static_cast<double>(kept);
    };
    // Unlike the plain number rows, a write must also reach the streak system. For a tier the
    // table lacks, the number is kept and shown but not passed on.
    const auto set = [tier, &kept](double count) {
        Gated([tier, &kept, count = TruncateToInt(count)] {
            kept = count;
            // A remote table may be shorter than the three tiers.
            if (tier < Systems().StreakSystem().ZapsCountByTier().size()) {
                Systems().StreakSystem().SetZapsCount(tier, count);
            }
        })();
    };
    return {get, set, 1, 0, 1000};
}

OptionContainer DebugOptions::LevelOptions() {
    using AnyMode = BaseLevelSystem;
    using TimerMode = BaseTimerLevelSystem;
    // Captures this object and not the number, so the press takes off the time that is set by
    // then.
    const auto decreaseTime = [this](TimerMode& mode) {
        mode.TimerSystem().DecreaseTime(static_cast<float>(_timeToDecrease));
    };
    // The bounds let the level number go to 0 and below, so the check for a real level is left to
    // the jump itself.
    return {
        {"Go To Level", "StarsToAdd", GatedValue(_starsToAdd, 1, 1, 3)},
        {"Go To Level", "LevelToStart", GatedValue(_levelToStart, 1, -1e6, 1e6)},
        {"Go To Level", "GoToLevel", Does([this] { GoToLevel(); })},
        {"Complete Level", "CompleteLevel",
         InLevel<AnyMode>([](auto&) { Systems().GameSystem().LevelComplete(); }, Closing::Closes)},
        {"Fail Level", "FailLevel", InLevel<AnyMode>(&AnyMode::ForceFailLevel, Closing::Closes)},
        {"Play Level", "PlayLevel",
         InLevel<AnyMode>([](auto&) { Systems().LevelFlowSystem().LevelGameplayFlow().StartTimer(); },
                          Closing::Closes)},
        {"Level Timer", "TimeToDecrease", GatedValue(_timeToDecrease, 10)},
        {"Level Timer", "DecreaseTime", InLevel<TimerMode>(decreaseTime, Closing::Closes)},
        {"Level Timer", "EndLevelTime",
         InLevel<TimerMode>([](auto& mode) { mode.TimerSystem().ForceExpireTime(); }, Closing::Closes)},
        {"Moves System", "DoMove", MakesMove(true)},
        {"Moves System", "DoWrongMove", MakesMove(false)},
        {"Star Level System", "WrongMoveStarted",
         InLevel<StarLevelSystem>([](auto& mode) { mode.StarSystem().WrongMoveDedected(); })},
        {"Star Level System", "WrongMoveCompleted",
         InLevel<StarLevelSystem>([](auto& mode) { mode.StarSystem().WrongMoveCompleted(); })},
    };
}

OptionContainer DebugOptions::PlayerOptions() {
    // Marked as coming from the debugger, which keeps these coins distinct from other sources.
    const auto addCoins = [] {
        Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, 1000, GameItemSource::Debugger);
    };
    return {
        {"Currency", "Add1000Coins", Does(addCoins)},
        {"Force Update Stars", "TotalStars", GatedValue(_totalStars)},
        {"Force Update Stars", "ForceUpdateStars",
         Does([this] { EventManager::DoFireForceUpdateStarsEvent(_totalStars); })},
        {"Battle Pass", "BalloonsToAdd", GatedValue(_keysToAdd)},
        {"Battle Pass", "AddBalloons", Closes([this] { EventManager::DoFireAddBalloonsEvent(_keysToAdd); })},
        {"Streak System", "Tier1ZapsCount", ZapsOfTier(0)},
        {"Streak System", "Tier2ZapsCount", ZapsOfTier(1)},
        {"Streak System", "Tier3ZapsCount", ZapsOfTier(2)},
        {"Remote", "PrintCloudDeviceID", Does([this] { CopyInstallationToken(); })},
        {"Remote", "Cohort1", UsesCatalogue("Catalogue_1")},
        {"Remote", "Cohort2", UsesCatalogue("Catalogue_2")},
        {"Analytics", "EnableTestIAPEvents", Does([] { Systems().AnalyticsSystem().EnableAttributionTestEvents(); })},
        {"App Config", "AppLoadingTimeOut", GatedValue(Configs::AppConfigs().AppLoadingTimeOut, 1, 0)},
        {"Attribution ID", "AttributionId", TextOption{AttributionId}},
        {"Attribution ID", "TapToCopy", Does([] { Utility::CopyToClipboard(AttributionId()); })},
        {"State Saving", "DeleteRemoteState", Does([this] { DeleteRemoteState(); })},
        {"Clear Prefs", "ClearPrefs", Does(ClearPrefs)},
    };
}

// The two ad requests are built once and copied into their buttons, since those outlive this call.
// The rewarded one carries a reward of 0 coins.
OptionContainer DebugOptions::AdOptions() {
    const AdData interstitial{.Placement = "debugger", .InterstitialPlacement = InterstitialPlacement::Debugger};
    const AdData rewarded{.Placement = "debugger",
                          .InterstitialPlacement = InterstitialPlacement::Home,
                          .CanShowOfferOnClose = true,
                          .Reward = GameReward(RewardType::Coin, 0)};
    const auto toggleTestAds = [] {
        Log::Error("Bidder TestAdsStatus {}", EventManager::DoFireToggleBidderTestAdsEvent() ? "True" : "False");
    };
    return {
        {"Ads", "EnableBanner", SetsAdRule(&AdConfigs::CanShowBannerAd, true)},
        {"Ads", "DisableBanner", SetsAdRule(&AdConfigs::CanShowBannerAd, false)},
        {"Ads", "ShowBanner", Does([] { Systems().AdSystem().ShowBannerAd({}); })},
        {"Ads", "HideBanner", Does([] { Systems().AdSystem().HideBannerAd({}); })},
        {"Ads", "BannerYPosOffsetIOS", GatedValue(_bannerOffsets.BannerYPosOffsetIOS, 10)},
        {"Ads", "BannerYPosOffsetAndroid", GatedValue(_bannerOffsets.BannerYPosOffsetAndroid, 10)},
        {"Ads", "UpdateBannerPosition",
         ClosesFirst([this] { EventManager::DoFireBannerCrossBtnOffsetChangedEvent(_bannerOffsets); })},
        {"Ads", "EnableInters", SetsAdRule(&AdConfigs::CanShowInterstitialAds, true)},
        {"Ads", "DisableInters", SetsAdRule(&AdConfigs::CanShowInterstitialAds, false)},
        {"Ads", "ShowInter", Does([interstitial] { Systems().AdSystem().ShowInterstitialAd(interstitial); })},
        {"Ads", "ShowRv", Does([rewarded] { Systems().AdSystem().ShowRewardedAd(rewarded); })},
        {"Bidder Test Ads", "ToggleBidderTestAds", ClosesFirst(toggleTestAds)},
        {"Mediation Sdk", "OpenMediationDebugger",
         ClosesFirst([] { platform::Service<platform::IAdMediation>().ShowDebugger(); })},
    };
}

void DebugOptions::GoToLevel() const {
    // There is no level before the first, and saving one would fail every start.
    if (_levelToStart < 1) {
        return;
    }
    // The number entered counts from 1 and the level system's from 0, so entering 12 jumps to 11.
    // The jump comes first, so that the meta visuals and the home view are brought up after the
    // level has changed.
    Systems().LevelSystem().JumptoLevel(_levelToStart - 1, _starsToAdd);
    Systems().MetaSystem().Meta().UpdateVisualsForJumptoLevel();
    Systems().GameSystem().LoadHomeView(LoadHomeContextType::HomeClicked);
    DebugConsole::Get().Hide();
}

// The token arrives later. If the request fails, the clipboard keeps what it had.
void DebugOptions::CopyInstallationToken() {
    platform::Service<platform::ICloudApp>().GetInstallationToken(true).Then(
        *this, [](const Future<std::string>& token) {
            if (token.Succeeded()) {
                Utility::CopyToClipboard(token.Get());
            }
        });
}

// Deletes the saved state on the server, then the local preferences, and then quits. Without state
// saving there is nothing remote to wait for, so it goes straight to the local part.
void DebugOptions::DeleteRemoteState() {
    if (!Systems().StateSavingSystem().IsEnabled()) {
        return ClearPrefs();
    }
    Systems().UISystem().ShowView({Views::ProcessingView});
    Systems().StateSavingSystem().DeleteUserState([](bool isDeleted) {
        // Hidden on either outcome, or a failed deletion would leave the processing view up. After
        // a failure the local preferences stay and the game runs on.
        Systems().UISystem().HideView(Views::ProcessingView);
        if (isDeleted) {
            ClearPrefs();
        }
    });
}

} // namespace devoptions
