#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Every screen, popup and panel that the UI system can open. A value's name is also its template's.
NAMED_ENUM(Views, MainMenu, LevelComplete, LevelFail, AdLoading, Revive, GameplayView, LifeDeduction, LivesPopup,
           GamePause, BoosterExecutionView, BoosterUnlock, MetaScrollView, MetaUpgradeView, GameMenu, Market,
           PurchaseFailedView, RemoveAdsFullScreenOffer, BasicFullScreenOffer, GameplayTutorialView,
           LevelDifficultyView, Shop, FreezeTimeView, ForceUpdateGame, MechanicsUnlock, HudWarning, GameSettings,
           PrelevelPowerUps, TutorialMaskView, StreakInfoView, PoolPartyJoinView, PoolPartyView,
           PoolPartyClaimRewardsView, PoolPartyMatchMakingView, PoolPartyInfoView, BattlePassView, BattlePassJoinView,
           BattlePassPurchaseView, BattlePassInfoView, BattlePassClaimRewardsView, BattlePassClaimBankView,
           BattlePassFinishView, ProcessingView, GameFloaterView, PreLevelProgressionPopUp, StarsTimerView,
           LevelTimerView, StarPanelView, BuyBoosterPopup, BuyPrelevelPowerupPopup, SagaGateInfoView, SagaMainMenu,
           WorldMainMenu, PiggyView, PiggyInfoView, ProfileUnlockPopupView, ProfileEditPopupView,
           ProfileNameChangePopupView, LanguagePopupView, SyncStatePopupView, LevelCompleteCelebrationView,
           AdConsentFullScreenView, AdBreakView, DeleteStatePopupView, DeleteSuccessfullyPopupView, NoMetaMainMenu,
           Blocker = 1000, ThemeSelectionPopupView, ZapStreakView);

} // namespace velkit
