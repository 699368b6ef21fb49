/*
 * Keeps the season's start, tier table index, theme and joined flag in saved variables, while the
 * tiers, the progress and the bank sit with the access system. InitializeVariables restores a
 * season, Reset sets up a new one, and the states call back here as they change.
 * GetPendingPopupView lists the popups that are due and ShowPopup opens them. The claim screens
 * end in CheckForTransition, which moves on to CoolDown once nothing is owed.
 */
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/IAPOffers/Kinds/BattlePassOfferSystem.h"
#include "Velkit/LiveOps/BattlePass/BattlePassButton.h"
#include "Velkit/LiveOps/Buttons/LiveOpsButtonLayout.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

constexpr int MonthsInYear = 12;

BattlePassOfferSystem& Offer() {
    return Systems().IAPOffersSystem().Get<BattlePassOfferSystem>();
}

} // namespace

BattlePassSystem& TheBattlePass() {
    return Systems().LiveOpsSystem().Get<BattlePassSystem>();
}

BattlePassSystem::BattlePassSystem()
    : BaseLiveOpsSystem(Type), _battlePassConfigs(SetConfigs(LoadConfig<BattlePassConfigs>("BattlePassConfigs"))) {
    _texts.JoinInfoTextData = Key::BattlePassJoinView_Description;
    _texts.InfoProgressTextData = Key::Common_BeatLevelInfoStep;
    _texts.TutorialStep3Text = Key::BattlePassFTUE_Step2StarsText;
    SetLiveOpsTextsData(_texts);
    // The member is a reference, so the button template lands in the very object that SetConfigs
    // returned, not in a copy.
    _battlePassConfigs.LiveOpsMainMenuButton =
        LiveOpsButtonTemplate(*this, ButtonDirectionEnums::Right, BattlePassButton::Decorate);

    AddState<BattlePassUnavailableState>();
    AddState<BattlePassCoolDownState>();
    AddState<BattlePassAvailableState>();
    AddState<BattlePassInProgressState>();
    AddState<BattlePassFinishState>();
    AddState<BattlePassRewardState>();
}

void BattlePassSystem::Initialize() {
    _ProgressEarned = 0;
    BaseLiveOpsSystem::Initialize();
}

void BattlePassSystem::InitializeVariables() {
    // A saved start is used again and the end is worked out from it, so the player's season keeps
    // its dates even if the calendar has moved on. Zero or less counts as nothing saved, and the
    // calendar's current season is taken.
    if (const std::int64_t saved = _dbStartTime.GetValue(); saved > 0) {
        _StartTime = DateTime::FromEpochSeconds(saved);
        _EndTime = Systems().SeasonalThemeSystem().GetEndTime(_StartTime);
    } else {
        UpdateTime();
    }
    // Must follow the lines that set _StartTime, because SeasonalTierIndex falls back on its
    // month.
    _battlePassAcessSystem.Initialize(_battlePassConfigs, SeasonalTierIndex(), Offer().IsPassPurchased());
}

void BattlePassSystem::Uninitialize() {
    BaseLiveOpsSystem::Uninitialize();
    _battlePassAcessSystem.SetButtonListener(nullptr);
    _bPViewListener = nullptr;
}

void BattlePassSystem::SetButtonListener(IBaseLiveOpsButtonListener& listener) {
    BaseLiveOpsSystem::SetButtonListener(listener);
    _battlePassAcessSystem.SetButtonListener(listener);
}

int BattlePassSystem::SeasonalTierIndex() const {
    const int saved = _dbSeasonalTierIndex.GetValue();
    // Valid indices run from 0 to 11. A saved 12 is refused, and a season that starts in March
    // then gives 3 - 1 = 2.
    if (saved < 0 || saved >= MonthsInYear) {
        Log::Warning("The battle pass has no tier table {}; the season's month is used", saved);
        return _StartTime.Month() - 1;
    }
    return saved;
}

void BattlePassSystem::UpdateTime() {
    const SeasonalThemeSystem& seasons = Systems().SeasonalThemeSystem();
    _StartTime = seasons.GetStartTime();
    _EndTime = seasons.GetEndTime(_StartTime);
    // The start and the index are saved together, so after a restart the tiers still belong to the
    // restored dates.
    _dbStartTime.SetValue(_StartTime.EpochSeconds());
    _dbSeasonalTierIndex.SetValue(_StartTime.Month() - 1);
}

void BattlePassSystem::Reset() {
    Offer().ResetPassPurchase();
    // A screen left open past the end can still hand out the extra lives, which belong to the old season.
    if (_battlePassAcessSystem.IsPremium()) {
        Systems().RewardSystem().ResetMaxLives();
    }
    _dbIsJoined.SetValue(true);
    // The order matters from here on. UpdateTime saves the new month's index, SeasonalTierIndex
    // reads it back for the tier setup, and the view and the profile are told last, when the new
    // tiers are in place.
    UpdateTime();
    _battlePassAcessSystem.SetupSeasonalTiers(SeasonalTierIndex());
    _battlePassAcessSystem.Reset();
    _dbCurrentSeasonalTheme.SetValue(static_cast<int>(Systems().SeasonalThemeSystem().CurrentTheme()));
    if (_bPViewListener) {
        _bPViewListener->Reinitialize(SeasonalTierIndex());
    }
    Systems().IProfileSystem().ReInitializeLiveOpsDependencies(GetProfileRewards());
}

const BattlePassData& BattlePassSystem::BattlePassData() {
    // The empty braces give the base part its defaults. Each call overwrites the same member, so a
    // reference kept from an earlier call shows the newer values.
    _currentBattlePassData = {{},
                              _StartTime,
                              _EndTime,
                              RemainingTime(),
                              _battlePassAcessSystem.NumberOfTiers(),
                              _battlePassAcessSystem.CurrentSeasonTiersData()};
    return _currentBattlePassData;
}

SeasonalThemeType BattlePassSystem::GetCurrentTheme() {
    // The calendar may turn the theme in the very tick that is about to end the season.
    const bool isOver = IsFinished() || IsInRewardState() || (IsInProgress() && RemainingTime() <= 0);
    if (!isOver) {
        _dbCurrentSeasonalTheme.SetValue(static_cast<int>(Systems().SeasonalThemeSystem().CurrentTheme()));
    }
    return static_cast<SeasonalThemeType>(_dbCurrentSeasonalTheme.GetValue());
}

const BattlePassSeasonalThemeConfigs& BattlePassSystem::Look() {
    return Systems().SeasonalThemeSystem().GetThemeProperty(GetCurrentTheme()).Get<BattlePassSeasonalThemeConfigs>();
}

BattlePassSeasonalThemeConfigs BattlePassSystem::ScreenLook() {
    const ThemeSystem& themes = Systems().ThemeSystem();
    return themes.IsDarkMode() ? Look().AtNight(themes.GetCurrentThemeData()) : Look();
}

void BattlePassSystem::EventJoined() {
    // PopupShown means something else in other states: in Finish it would lead on to Reward or
    // CoolDown. A late tap on the invitation must therefore stop here.
    if (!IsAvailable()) {
        return;
    }
    _dbIsJoined.SetValue(true);
    _CurrentState->PopupShown();
    ShowButton();
}

void BattlePassSystem::BattlePassPurchased() {
    // The access system hears of the purchase first, so that the check below counts what the
    // premium track now owes.
    _battlePassAcessSystem.BattlePassPurchased();
    // The store may answer after the season has ended; what was bought is still paid.
    if (IsFinished() && HasUnclaimedRewards()) {
        TransitionToState(LiveOpsStates::Reward);
    }
}

void BattlePassSystem::UpdateEventProgress(int progress) {
    if (IsInProgress()) {
        // The value is assigned, not added: calls with 3 and then 2 leave 2 here, while the access
        // system receives both.
        _ProgressEarned = progress;
        _battlePassAcessSystem.UpdateProgress(progress);
    }
}

void BattlePassSystem::EventFinished() {
    _ProgressEarned = 0;
    HideButton();
}

std::vector<Views> BattlePassSystem::GetPendingPopupView(LoadHomeContextType context) {
    if (!IsUnlocked() || context == LoadHomeContextType::None) {
        return {};
    }
    if (CanShowJoinPopup()) {
        return {Views::BattlePassJoinView};
    }

    std::vector<Views> views;
    // Reward lists the finish view too, because Finish moves straight on to Reward when something
    // is unclaimed, and the player may not have been told yet. The bank and the rewards follow in
    // that order, each only if it is due.
    if (IsFinished() || IsInRewardState()) {
        views.push_back(Views::BattlePassFinishView);
    }
    if (IsInRewardState() && _battlePassAcessSystem.CanClaimBankBalance()) {
        views.push_back(Views::BattlePassClaimBankView);
    }
    if (IsInRewardState() && _battlePassAcessSystem.HasUnclaimedRewards(false)) {
        views.push_back(Views::BattlePassClaimRewardsView);
    }
    return views;
}

void BattlePassSystem::ShowPopup(Views view) {
    // These views report PopupShown, which lets Finish move on, and lets Reward do so once nothing
    // is left. The join view is only shown, since joining goes through EventJoined.
    const bool closesSeason = view == Views::BattlePassFinishView || view == Views::BattlePassClaimBankView ||
                              view == Views::BattlePassClaimRewardsView;
    if (closesSeason || view == Views::BattlePassJoinView) {
        Systems().UISystem().ShowView({view});
    }
    // Once the next season is open, being shown a popup must not count as joining it.
    if (closesSeason && !IsAvailable()) {
        _CurrentState->PopupShown();
    }
}

bool BattlePassSystem::HasUnclaimedRewards() const {
    return _battlePassAcessSystem.HasUnclaimedRewards(false) || _battlePassAcessSystem.CanClaimBankBalance();
}

std::vector<GameReward> BattlePassSystem::GetRewards() {
    return IsInRewardState() ? _battlePassAcessSystem.GetUnclaimedRewards() : std::vector<GameReward>();
}

void BattlePassSystem::CheckForTransition() {
    // With the bank paid but rewards still open this does nothing; the call after the last claim
    // is the one that ends the season.
    if (IsInRewardState() && !HasUnclaimedRewards()) {
        HideButton();
        TransitionToState(LiveOpsStates::CoolDown);
    }
}

} // namespace velkit
