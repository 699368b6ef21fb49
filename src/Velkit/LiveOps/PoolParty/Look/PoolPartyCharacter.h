#pragma once

#include "Velkit/LiveOps/PoolParty/Look/PoolPartySeasonalThemeConfigs.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/ui/Image.h"

namespace velkit {

/// The season's mascot.
class PoolPartyCharacter : public PoolPartySeasonFollower {
public:
    explicit PoolPartyCharacter(ui::Image& mascot) : _mascot(mascot) {}

private:
    void Paint(const PoolPartySeasonalThemeConfigs& look) override { _mascot->SetSprite(look.Mascot); }

    Ref<ui::Image> _mascot;
};

namespace widgets {

/// An image that shows one of the season's pictures.
ui::Image& PoolPicture(Node& parent, Sprite PoolPartySeasonalThemeConfigs::*picture, Vec2 size);
/// It sways, unless it is as small as a button's picture.
ui::Image& PoolMascot(Node& parent, float size);
/// The mascot on its raft beside a heap of coins, under a board with the grand prize. 880 by 640.
ui::Node& PoolPrize(Node& parent, bool withRipples = false);
/// Has a node rise and fall on the water.
void Bob(Node& node, float seconds);

} // namespace widgets

} // namespace velkit
