#pragma once

#include "Velkit/MainMenu/BaseMainMenuView.h"

namespace velkit {

class CurrencyView;
class WorldPlayButton;

struct WorldMainMenuViewRefs : BaseMainMenuViewRefs {
    /// The meta currency in hand.
    Ref<velkit::CurrencyView> MetaCurrencyView;
};

/// The home page over a world. Its model is a `WorldMainMenuViewData`.
class WorldMainMenuView : public MainMenuViewWith<WorldMainMenuViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;
    void ApplyTheme(ThemeType theme) override;
    void PlayButtonUpdate(bool isLevelComplete) override;
    /// Flies up to five coins from a point of the screen into the counter.
    void PlayCurrencyAnimation(int amount, Vec3 position);

private:
    WorldPlayButton& PlayButton() const;
};

} // namespace velkit
