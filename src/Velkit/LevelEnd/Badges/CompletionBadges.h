#pragma once

#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace velkit {

class IStarLevelSystem;

/// The trophy at the head of a level-complete panel.
class BaseLevelCompletionBadge : public Component {
public:
    ui::Node& Root() const { return static_cast<ui::Node&>(GetNode()); }

    virtual void Initialize() {}
    virtual void Show(const std::string& affirmationText) = 0;
    virtual void Hide() {}

protected:
    /// Fires the trigger, and shows its first frame at once.
    void Play(const std::string& trigger);

    Ref<Animator> _animator;
};

/// Three places, into which the stars of the win are stamped.
class StarsCompletionBadge final : public BaseLevelCompletionBadge {
public:
    static StarsCompletionBadge& Create(Node& parent);

    void Initialize() override;
    void Show(const std::string& affirmationText) override;

private:
    Ref<IStarLevelSystem> _levelSystem;
};

/// One of a few prizes, drawn at random.
class BasicFullScreenCompletionbadge final : public BaseLevelCompletionBadge {
public:
    static BasicFullScreenCompletionbadge& Create(Node& parent);

    void Show(const std::string& affirmationText) override;

private:
    std::vector<Ref<ui::Image>> _imagesToReplace;
    std::vector<Sprite> _levelCompleteIconSprites;
};

/// A crown over a word of praise.
class CrownCompletionBadge final : public BaseLevelCompletionBadge {
public:
    static CrownCompletionBadge& Create(Node& parent);

    void Show(const std::string& affirmationText) override { _affirmationText->SetText(affirmationText); }

private:
    Ref<AdaptiveText> _affirmationText;
};

/// The sounds of the stars as they land.
namespace StarImpact {

void PlayStarOneSound();
void PlayStarTwoSound();
void PlayStarThreeSound();

} // namespace StarImpact

} // namespace velkit
