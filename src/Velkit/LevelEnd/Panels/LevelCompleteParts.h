#pragma once

#include "Velkit/LevelEnd/Panels/BaseLevelCompleteView.h"
#include "engine/scene/Templates.h"

namespace velkit {

/// The moving parts of a panel that fills the screen.
struct VictoryStage {
    /// 1440 units wide, and as tall as the screen.
    Ref<ui::Node> Content;
    Ref<ui::Node> TopBar;
    Ref<ui::Node> Heading;
    /// Slides in sideways; inside it, the block that makes room for the mechanic bar; inside that, the plate.
    Ref<ui::Node> RewardContainer;
    Ref<ui::Node> RewardContainerObject;
    Ref<ui::Node> RewardPlate;

    /// Puts the rewards back in their place, raised by `offset` while the mechanic bar is due.
    void PlaceRewards(float offset) const;
};

// The parts that the level-complete panels share. Each fills its own references.
namespace widgets {

/// Adds the counter to `bar`, and what flies coins into it to `root`.
void WinCounter(ui::Node& root, ui::Node& bar, LevelCompletePanelRefs& refs);
void RewardRow(Node& parent, LevelCompletePanelRefs& refs);
/// The ad bonus and Next, side by side.
ui::Node& ClaimButtons(Node& parent, LevelCompletePanelRefs& refs, Vec2 bonusSize);
/// Everything of a full-screen panel, around the badge that `makeBadge` gives.
VictoryStage WinStage(ui::Node& root, LevelCompletePanelRefs& refs,
                      const Template<BaseLevelCompletionBadge>& makeBadge);

/// Has `node` pop into view, that many seconds into `clip`.
Clip& PopIn(Clip& clip, Node& node, float start);
/// The heading, the rewards and the buttons arrive one after the other.
Clip RewardsEntry(const VictoryStage& stage, const LevelCompletePanelRefs& refs);

} // namespace widgets

} // namespace velkit
