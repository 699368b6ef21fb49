/*
 * Pairs each kit-wide event with a static operation that fires it, so neither side needs an
 * instance. To listen, take the observable from its accessor and add an observer with an owner; to
 * announce, call the operation, which goes through the living observers in the order of adding.
 * The bidder toggle instead asks a question and returns the answer. An announcement walks a copy
 * of the observers, so one removed meanwhile can still be called in that round, and one added
 * meanwhile waits for the next.
 */
#pragma once

#include "Velkit/Events/BannerAdCloseButtonData.h"
#include "Velkit/Events/Observable.h"

namespace velkit {

// Declarations are enough here: the models pass through by reference, and a scoped enum without a
// stated base is an `int`, complete even without its values. Code that builds a model or reads its
// fields has to include the definition.
enum class BoosterType;
struct BoostersTutorialDataModel;
struct PerformanceSettingsUpdatedData;
struct RewardViewData;

/// The kit-wide events that no one system owns, each with the operation that fires it.
class EventManager {
public:
    static Observable<BoostersTutorialDataModel>& OnShowBoostersTutorial();
    static void DOFireShowBoostersTutorial(const BoostersTutorialDataModel& boostersTutorialDataModel) {
        OnShowBoostersTutorial().Fire(boostersTutorialDataModel);
    }

    static Observable<>& OnBoostersTutorialCompleted();
    static void DOFireBoostersTutorialCompleted() { OnBoostersTutorialCompleted().Fire(); }

    static Observable<>& OnBoosterExecutionCompleted();
    static void DoFireBoosterExecutionCompletedEvent() { OnBoosterExecutionCompleted().Fire(); }

    static Observable<>& OnUpdateBoosterInventory();
    static void DoFireUpdateBoosterInventoryEvent() { OnUpdateBoosterInventory().Fire(); }

    static Observable<BoosterType>& OnShowBoosterTutorial();
    static void DoFireShowBoosterTutorialEvent(BoosterType booster) { OnShowBoosterTutorial().Fire(booster); }

    static Observable<BoosterType>& OnShowBoosterExecutionTutorial();
    static void DoFireShowBoosterExecutionTutorialEvent(BoosterType booster) {
        OnShowBoosterExecutionTutorial().Fire(booster);
    }

    static Observable<BoosterType>& OnActivateBoosterCTA();
    static void DoFireActivateBoosterCTAEvent(BoosterType booster) { OnActivateBoosterCTA().Fire(booster); }

    static Observable<BoosterType>& OnActivateBoosterExecution();
    static void DoFireActivateBoosterExecutionView(BoosterType activeBooster) {
        OnActivateBoosterExecution().Fire(activeBooster);
    }

    static Observable<>& OnDeactivateBoosterCTA();
    static void DoFireDeactivateBoosterCTAEvent() { OnDeactivateBoosterCTA().Fire(); }

    static Observable<RewardViewData>& OnShowBoosterRewardAnimationEvent();
    static void DoFireShowBoosterRewardAnimationEvent(const RewardViewData& data) {
        OnShowBoosterRewardAnimationEvent().Fire(data);
    }

    static Observable<int>& OnForceUpdateStars();
    static void DoFireForceUpdateStarsEvent(int stars) { OnForceUpdateStars().Fire(stars); }

    static Observable<int>& OnAddBattlePassKeys();
    // Reaches the observers of `OnAddBattlePassKeys`; the differing name does not stand for a
    // second event.
    static void DoFireAddBalloonsEvent(int keys) { OnAddBattlePassKeys().Fire(keys); }

    static Observable<PerformanceSettingsUpdatedData>& OnPerformanceSettingsDataUpdated();
    static void DoFirePerformanceSettingsDataUpdated(const PerformanceSettingsUpdatedData& data) {
        OnPerformanceSettingsDataUpdated().Fire(data);
    }

    static Observable<>& OnReviveSuccess();
    static void DoFireReviveSuccessEvent() { OnReviveSuccess().Fire(); }

    static Observable<>& OnReviveOptionShown();
    static void DoFireReviveOptionShownEvent() { OnReviveOptionShown().Fire(); }

    static Observable<bool>& OnToggleBidderTestAds();
    // Only the first living observer is asked, so a second one has no say. False can mean either
    // that answer or that nobody listens.
    static bool DoFireToggleBidderTestAdsEvent() { return OnToggleBidderTestAds().Fire(); }

    static Observable<BannerAdCloseButtonData>& OnBannerCrossBtnOffsetChanged();
    static void DoFireBannerCrossBtnOffsetChangedEvent(const BannerAdCloseButtonData& data) {
        OnBannerCrossBtnOffsetChanged().Fire(data);
    }
};

} // namespace velkit
