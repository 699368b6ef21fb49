#pragma once

#include "Velkit/Kit.h"
#include "Velkit/SeasonalTheme/ISeasonalThemeState.h"
#include "Velkit/SeasonalTheme/SeasonalThemeType.h"
#include "Velkit/UI/UIColor.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// How the pool party looks in one season. The pictures are in assets/art/poolparty/<season>.
struct PoolPartySeasonalThemeConfigs {
    explicit PoolPartySeasonalThemeConfigs(SeasonalThemeType season);

    Sprite Mascot;
    /// The raft that carries the prize.
    Sprite Island;
    /// The deck that the race starts from, and two things that drift beside the course.
    Sprite BaseProp;
    Sprite ExtraProp1;
    Sprite ExtraProp2;
    /// What drifts down over the pool.
    Sprite SnowParticle;
    Sprite JoinViewBgImage;
    UIColor PopupColor = UIColor::Blue;
    Color Water = Color::Hex(0x3EC1F0);
};

/// Dresses its node for the season whenever the node is shown, and when the season turns while it is.
class PoolPartySeasonFollower : public Component, public ISeasonalThemeState {
public:
    using Painter = std::function<void(const PoolPartySeasonalThemeConfigs&)>;

    explicit PoolPartySeasonFollower(Painter painter = {}) : _painter(std::move(painter)) {}
    /// Applies the current season.
    void Show();
    void ApplySeasonalTheme(const SeasonalThemeData& themeData) override;

protected:
    virtual void Paint(const PoolPartySeasonalThemeConfigs& look) { _painter(look); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Painter _painter;
    SeasonalThemeType _currentTheme = SeasonalThemeType::None;
};

} // namespace velkit
