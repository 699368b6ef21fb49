#pragma once

#include "Velkit/Ads/IBannerState.h"
#include "Velkit/Booster/Bar/BaseBoosterUseView.h"
#include "Velkit/Booster/IBoosterSystem.h"

namespace velkit {

/// The screen that hosts the bar.
class InGameViewBoosterHandler {
public:
    virtual ~InGameViewBoosterHandler() = default;

    /// A booster has been armed: have the board apply it. `time` is the booster's impact.
    virtual void ApplyBooster(BoosterType boosterType, float time) = 0;
};

/// The row of booster buttons at the foot of a level. Its host passes its own life cycle on to it.
class BoostersView : public Component, public IBoosterUseView, public IBannerState {
public:
    BoostersView(ui::Node& container, std::vector<Ref<BaseBoosterUseView>> buttons)
        : _boostersContainer(container), _boosterUseViews(std::move(buttons)) {}

    void Initialize(IBoosterSystem& boosterSystem, InGameViewBoosterHandler& inGameViewBoosterHandler);
    void Uninitialize();
    void RegisterEvents();
    void UnregisterEvents();
    /// Stops making room for the banner.
    void UnSubscribe();
    void Show();
    void Hide();
    bool IsHidden() const { return _boostersHide; }

    // Null for a booster that has no button.
    BaseBoosterUseView* FindButton(BoosterType boosterType) const;
    Node* GetBoosterUseView(BoosterType boosterType) const;

    /// Shows this booster's tutorial, or else any that is due, and answers whether there was one.
    bool CheckForTutorial(BoosterType boosterType);
    void ShowTutorial(BoosterType boosterType);

    void OnShowBooster(float impact) override;
    void OnHideBooster() override { Show(); }
    void UseBooster(BaseBoosterUseView& booster) override;
    void BannerAdStateChanged(bool isShown) override;
    void SetBannerCloseButton(bool /*enable*/) override {}

private:
    void SlideIn();
    void BoosterExecutionComplete();
    void ActivateBoosterCTA(BoosterType boosterType);
    void DeactivateBoosterCTA();
    void ShowBoosterTutorial(BoosterType boosterType);
    Routine AwaitTutorial(BoosterType boosterType);

    Ref<ui::Node> _boostersContainer;
    std::vector<Ref<BaseBoosterUseView>> _boosterUseViews;
    Ref<IBoosterSystem> _boosterSystem;
    Ref<InGameViewBoosterHandler> _inGameViewBoosterHandler;
    float _defaultContainerY = 0;
    bool _boostersHide = false;
    /// Owns the buttons' slides.
    Scope _slides;
    RoutineHandle _tutorial;
};

namespace widgets {

/// A button for each booster on offer, named after it, along the bottom edge of `parent`. It takes about 400 units.
BoostersView& BoosterBar(Node& parent);

} // namespace widgets
} // namespace velkit
