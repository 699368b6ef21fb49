#pragma once

#include "Velkit/Localization/TextData.h"
#include "engine/tween/Tweens.h"

namespace velkit {

/// The measures, timings and words of the pass's screen. Times are seconds and lengths canvas units.
struct BattlePassViewConfigs {
    static const BattlePassViewConfigs& Get();

    float TierHeight = 0;
    float BankHeight = 0;
    /// The names of the two tracks, above tier 0.
    float TicketsHeight = 0;

    float TierProgressDuration = 0;
    float TierProgressBoopScale = 1;
    float ItemProgressDuration = 0;
    float ItemBoopStartDelay = 0;
    float ItemBoopScale = 1;
    float ItemBoopDuration = 0;
    float BankProgressCurrencyAnimationDelay = 0;

    /// For each tier scrolled past.
    float ClaimTierScrollDuration = 0;
    float MaxClaimTierScrollDuration = 0;
    Ease ClaimTierScrollEase = Ease::Linear;
    /// For each canvas unit.
    float InitalTierScrollDuration = 0;
    Ease InitialTierScrollEase = Ease::Linear;

    /// Of the pop of a claimed reward, and how far that rises.
    float TotalDuration = 0;
    float MoveDistance = 0;

    float DelayBetweenUnlocks = 0;
    float DelayBetweenUnlockAndBoop = 0;
    float UnlockBoopDuration = 0;
    float UnlockBoopScale = 1;

    LocalizedTextKeys RewardClaimedText = LocalizedTextKeys::None;
    LocalizedTextKeys RegularUnreachedRewardText = LocalizedTextKeys::None;
    LocalizedTextKeys PremiumUnreachedRewardText = LocalizedTextKeys::None;

    RECORD_FIELDS(TierHeight, BankHeight, TicketsHeight, TierProgressDuration, TierProgressBoopScale,
                  ItemProgressDuration, ItemBoopStartDelay, ItemBoopScale, ItemBoopDuration,
                  BankProgressCurrencyAnimationDelay, ClaimTierScrollDuration, MaxClaimTierScrollDuration,
                  ClaimTierScrollEase, InitalTierScrollDuration, InitialTierScrollEase, TotalDuration, MoveDistance,
                  DelayBetweenUnlocks, DelayBetweenUnlockAndBoop, UnlockBoopDuration, UnlockBoopScale,
                  RewardClaimedText, RegularUnreachedRewardText, PremiumUnreachedRewardText);
};

inline const BattlePassViewConfigs& BattlePassViewConfigs::Get() {
    struct Loaded {
        BattlePassViewConfigs Value = LoadConfig<BattlePassViewConfigs>("BattlePassViewConfigs");
    };
    return AppLocal<Loaded>().Value;
}

} // namespace velkit
