#pragma once

#include "Velkit/LiveOps/Buttons/BaseLiveOpsButton.h"
#include "engine/animation/Animator.h"

namespace velkit {

/// A home button that shows the last level's points flying into it.
class BaseLiveOpsAnimationButton : public BaseLiveOpsButton {
public:
    /// The state that the animator must have.
    static constexpr const char* CollectionKey = "Collecting";

    /// Called by its template, and again whenever the picture is replaced.
    void SetCollectable(Animator& animator, AdaptiveText& keysText);

    using BaseLiveOpsButton::Show;
    void Show(LoadHomeContextType context) override;
    bool CanPlayAnimation() const { return _LiveOpsSystem->CanPlayMainMenuPointsAnimation(); }
    virtual void PlayButtonCollectionAnimation(LoadHomeContextType context);

protected:
    virtual void SetupCollectionAnimation(int progress);
    /// Shows the progress as it was before the last level.
    virtual void SetUpForAnimation();
    virtual void AnimateOpenState(float targetProgress);

    void PopOpenButton();

    Ref<AdaptiveText> _KeysText;
    Ref<Animator> _Animator;
};

} // namespace velkit
