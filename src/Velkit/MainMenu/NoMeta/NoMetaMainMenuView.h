#pragma once

#include "Velkit/MainMenu/BaseMainMenuView.h"
#include "Velkit/MainMenu/NoMeta/LevelNumberDigitAnimationController.h"

namespace velkit {

class NoMetaPlayButton;

struct NoMetaMainMenuViewRefs : BaseMainMenuViewRefs {
    Ref<velkit::LevelNumberDigitAnimationController> LevelNumberDigitAnimationController;
};

/// The home page of a game without a map. Its model is a `NoMetaMainMenuViewData`.
class NoMetaMainMenuView : public MainMenuViewWith<NoMetaMainMenuViewRefs> {
public:
    void Show(const std::any& model) override;
    void PlayButtonUpdate(bool isLevelComplete) override;
    /// At most five coins fly, from a point of the page.
    void PlayCurrencyAnimation(int amount, Vec3 position);

private:
    NoMetaPlayButton& PlayButton() const;
};

} // namespace velkit
