#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyCourse.h"
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyEventFtue.h"
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyFailView.h"
#include "Velkit/UI/BaseUIView.h"

namespace velkit {

struct PoolPartyViewRefs : BaseUIViewRefs {
    Ref<velkit::PoolPartySystem> PoolPartySystem;
    Ref<ui::Button> CloseButton;
    Ref<ui::Button> InfoButton;
    Ref<ui::Button> TapToContBtn;
    Ref<ui::Node> TopPopupTransform;
    /// The top panel shows one of these two.
    Ref<ui::Node> ProgressView;
    Ref<ui::Node> FailedView;
    Ref<AdaptiveText> Streak;
    Ref<ui::Node> StreakBurst;
    Ref<AdaptiveText> Participants;
    Ref<ui::Node> ParticipantsBurst;
    Ref<AdaptiveText> Timer;
    Ref<AdaptiveText> ProgressInfoText;
    Ref<ui::Node> RewardObject;
    Ref<ui::Node> Confetti;
    Ref<PoolPartyCourse> Course;
    Ref<PoolPartyEventFloater> EventFloater;
    Ref<PoolPartyEventFtue> EventFTUE;
    Ref<velkit::PoolPartyFailView> PoolPartyFailView;
};

/// The race across the pool. It only shows what its model, a `PoolPartyViewsData`, says has happened.
class PoolPartyView : public BaseUIView<PoolPartyViewRefs>, public IClock, public IPoolPartyTutorial {
public:
    void Show(const std::any& model) override;
    void Tick() override;
    void TutorialRewardActived() override { _viewRefs.RewardObject->SetActive(false); }
    void TutorialRewardDeactivated() override { _viewRefs.RewardObject->SetActive(true); }
    /// Also while the racers move on along the course and until the way out has been offered.
    bool IsEntering() const override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void Reset();
    void UpdatePopup();
    void SetCounters(int streak, int participants);
    void SetStreak(int streak);
    void SetPopupView(bool inProgress, bool animate);
    void MoveToNextStep(bool won);
    void AnimateInText(float delay);
    void OfferWayOut();
    void HandOverToClaim();
    void SetCornerButtons(bool enabled, float scale);

    PoolPartyViewsData _ppArgs;
    float _defaultPopupY = 0;
    /// From the racers' move along the course, which plays as a routine, until the way out is offered.
    bool _isMovingOn = false;
};

} // namespace velkit
