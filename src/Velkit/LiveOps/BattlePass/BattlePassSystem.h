#pragma once

#include "Velkit/LiveOps/BaseLiveOpsSystem.h"
#include "Velkit/LiveOps/BattlePass/Access/BattlePassAccessSystem.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalThemeConfigs.h"
#include "Velkit/LiveOps/BattlePass/BattlePassStates.h"

namespace velkit {

struct BattlePassTextsData : BaseLiveOpsTextsData {
    TextData TutorialStep3Text;
};

/// The season, as the screens need it.
struct BattlePassData : BaseLiveOpsData {
    DateTime StartTime;
    DateTime EndTime;
    /// Seconds.
    std::int64_t RemainingTime = 0;
    /// The index of the last tier.
    int NumberOfTiers = 0;
    std::vector<TierData> TiersData;
};

/// The pass's screen, as the event sees it.
class IBattlePassView {
public:
    virtual ~IBattlePassView() = default;

    /// A new season has begun.
    virtual void Reinitialize(int season) = 0;
};

/// The monthly event in which wins climb a table of rewards. It keeps the season; what the player owns in that
/// season is its access system's.
class BattlePassSystem : public BaseLiveOpsSystem, public IBattlePass {
public:
    static constexpr auto Type = velkit::LiveOpsType::BattlePass;

    BattlePassSystem();

    void Initialize() override;
    void Uninitialize() override;
    void SetButtonListener(IBaseLiveOpsButtonListener& listener) override;
    void SetBattlePassView(IBattlePassView& battlePassView) { _bPViewListener = battlePassView; }

    velkit::BattlePassAccessSystem& BattlePassAccessSystem() { return _battlePassAcessSystem; }
    const velkit::BattlePassTextsData& BattlePassTextsData() const { return _texts; }
    const velkit::BattlePassData& BattlePassData();
    const BaseLiveOpsData& GetLiveOpsData() override { return BattlePassData(); }
    TierData GetTierData(int tier) const { return _battlePassAcessSystem.CurrentSeasonTiersData().at(tier); }
    std::int64_t RemaingTime() const { return RemainingTime(); }
    int CurrentTier() const { return _battlePassAcessSystem.CurrentTier(); }
    float BankFillPercentage() const { return _battlePassAcessSystem.GetBankFillPercentage(); }

    /// A season that is over keeps its theme until its popups are done.
    SeasonalThemeType GetCurrentTheme();
    /// The colours, pictures and words of that theme.
    const BattlePassSeasonalThemeConfigs& Look();
    /// That look as the pass's screen wears it: by night under the dark theme.
    BattlePassSeasonalThemeConfigs ScreenLook();

    bool CanShowJoinPopup() const { return IsAvailable() && _CurrentState->CanShowPopup(); }
    void EventJoined() override;
    bool IsJoined() const override { return _dbIsJoined.GetValue(); }
    bool CanShowTutorial() const { return !_dbIsTutorialShown.GetValue(); }
    void TutorialShown() { _dbIsTutorialShown.SetValue(true); }

    bool CanShowBattlePassOffer() { return IsUnlocked() && IsInProgress() && RemainingTime() > 0; }
    void BattlePassPurchased();

    void UpdateEventProgress() override {}
    void UpdateEventProgress(int progress) override;
    void ResetEvent() override { _ProgressEarned = 0; }
    bool CanPlayMainMenuPointsAnimation() const override { return IsInProgress() && _ProgressEarned > 0; }
    bool CanShowProgressOnLevelComplete() const override { return false; }

    std::vector<Views> GetPendingPopupView(LoadHomeContextType context) override;
    void ShowPopup(Views view) override;
    void ShowRestartPopup(Action callback) override { Invoke(callback); }

    bool HasUnclaimedRewards() const override;
    std::vector<GameReward> GetRewards() override;
    std::vector<GameRewardState> GetProfileRewards() override { return _battlePassAcessSystem.GetProfileRewards(); }
    void RewardClaimed() override {}
    /// Begins the next season, if the one that ended is fully paid.
    void CheckForTransition();

    /// Sets up the season that is running now.
    void Reset() override;
    void UpdateTime() override;
    void EventFinished() override;

private:
    void InitializeVariables() override;
    int SeasonalTierIndex() const;

    DBLong _dbStartTime{"BattlePassStartTime"};
    DBInt _dbSeasonalTierIndex{"BattlePassSeasonalTierIndex"};
    DBInt _dbCurrentSeasonalTheme{"BattlePassSeasonalTheme"};
    DBBool _dbIsJoined{"BattlePassJoined"};
    DBBool _dbIsTutorialShown{"BattlePassTutorialShown"};
    BattlePassConfigs& _battlePassConfigs;
    velkit::BattlePassAccessSystem _battlePassAcessSystem;
    velkit::BattlePassTextsData _texts;
    velkit::BattlePassData _currentBattlePassData;
    Ref<IBattlePassView> _bPViewListener;
};

/// The game's battle pass.
BattlePassSystem& TheBattlePass();

} // namespace velkit
