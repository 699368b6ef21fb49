#pragma once

#include "Velkit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Node.h"

namespace velkit {

/// A hand that swipes up, or down, for one step of the tutorial.
class GameplayTutorialHand : public Component {
public:
    /// Hidden at first.
    static GameplayTutorialHand& Create(Node& parent, bool upGesture);

    void Show();
    void Hide();
    void SetActive(bool isActive) { _root->SetActive(isActive); }
    void FadeIn();
    void Fadeout(Action onComplete);

private:
    static constexpr float FadeSeconds = 0.35f;

    Ref<ui::Node> _root;
    Ref<Animator> _animator;
    bool _upGesture = false;
    Tween _fade;
};

} // namespace velkit
