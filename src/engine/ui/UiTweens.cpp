/*
 * Makes UI values tweenable in two layers. The property functions pair a node's getter and setter
 * under a name, and the tween functions pass such a property to To with an end value and a
 * duration. Each tween function dereferences its Ref straight away, so the Ref has to hold its
 * target at the time of the call.
 */
#include "engine/ui/UiTweens.h"

namespace engine::tween {
namespace property {

Property Tint(ui::Graphic& graphic) {
    return Accessed(graphic, "Tint", &ui::Graphic::Tint, &ui::Graphic::SetTint);
}

Property Alpha(ui::Graphic& graphic) {
    return Accessed(graphic, "Alpha", &ui::Graphic::Alpha, &ui::Graphic::SetAlpha);
}

// Goes through the group's own alpha, not through that of any single graphic.
Property Alpha(ui::CanvasGroup& group) {
    return Accessed(group, "Alpha", &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha);
}

Property FillAmount(ui::FilledGraphic& graphic) {
    return Accessed(graphic, "FillAmount", &ui::FilledGraphic::FillAmount, &ui::FilledGraphic::SetFillAmount);
}

Property AnchoredPosition(ui::Node& node) {
    return Accessed(node, "AnchoredPosition", &ui::Node::AnchoredPosition, &ui::Node::SetAnchoredPosition);
}

Property SizeDelta(ui::Node& node) {
    return Accessed(node, "SizeDelta", &ui::Node::SizeDelta, &ui::Node::SetSizeDelta);
}

} // namespace property

Tween Fade(Ref<ui::Graphic> graphic, float alpha, float seconds) {
    return To(property::Alpha(*graphic), alpha, seconds);
}

Tween Fade(Ref<ui::CanvasGroup> group, float alpha, float seconds) {
    return To(property::Alpha(*group), alpha, seconds);
}

Tween Tint(Ref<ui::Graphic> graphic, Color to, float seconds) {
    return To(property::Tint(*graphic), to, seconds);
}

Tween Fill(Ref<ui::FilledGraphic> graphic, float amount, float seconds) {
    return To(property::FillAmount(*graphic), amount, seconds);
}

Tween AnchoredMove(Ref<ui::Node> node, Vec2 to, float seconds) {
    return To(property::AnchoredPosition(*node), to, seconds);
}

Tween AnchoredMoveX(Ref<ui::Node> node, float to, float seconds) {
    // Channel 0 is x, so the target is a single number and y is no part of this tween.
    return To(property::AnchoredPosition(*node).Channel(0), to, seconds);
}

Tween AnchoredMoveY(Ref<ui::Node> node, float to, float seconds) {
    return To(property::AnchoredPosition(*node).Channel(1), to, seconds);
}

Tween Resize(Ref<ui::Node> node, Vec2 to, float seconds) {
    return To(property::SizeDelta(*node), to, seconds);
}

} // namespace engine::tween
