#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FilledGraphic.h"

namespace engine::tween {

Tween Fade(Ref<ui::Graphic> graphic, float alpha, float seconds);
/// A whole subtree: `tween::Fade(node.Group(), 0, 0.2f)`.
Tween Fade(Ref<ui::CanvasGroup> group, float alpha, float seconds);
Tween Tint(Ref<ui::Graphic> graphic, Color to, float seconds);
Tween Fill(Ref<ui::FilledGraphic> graphic, float amount, float seconds);

Tween AnchoredMove(Ref<ui::Node> node, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<ui::Node> node, float to, float seconds);
Tween AnchoredMoveY(Ref<ui::Node> node, float to, float seconds);
/// To a size delta, which for a node that is not stretched is its size.
Tween Resize(Ref<ui::Node> node, Vec2 to, float seconds);

namespace property {

Property Tint(ui::Graphic& graphic);
Property Alpha(ui::Graphic& graphic);
Property Alpha(ui::CanvasGroup& group);
Property FillAmount(ui::FilledGraphic& graphic);
Property AnchoredPosition(ui::Node& node);
Property SizeDelta(ui::Node& node);

} // namespace property
} // namespace engine::tween
