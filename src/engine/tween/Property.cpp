/*
 * Wraps getters and setters of nodes and renderers as named properties, so that tracks can read
 * and write them without knowing the object's type. The closures hold plain references; whoever
 * calls them has to check that the target still lives.
 */
#include "engine/tween/Property.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine::tween {

Property Property::Channel(std::size_t channel) const {
    // The suffix tells channel 1 of Position, as Position.1, from the whole.
    return {Target, Name + "." + std::to_string(channel),
            [get = Get, channel] { return Value(get().Channels[channel]); },
            [get = Get, set = Set, channel](const Value& value) {
                // Reads the whole again at each write, so the other channels keep what was set on
                // them meanwhile.
                Value whole = get();
                whole.Channels[channel] = value.Channels[0];
                set(whole);
            }};
}

namespace property {

Property Position(Node& node) {
    return Accessed(node, "Position", &Node::Position, &Node::SetPosition);
}

Property LocalPosition(Node& node) {
    return Accessed(node, "LocalPosition", &Node::LocalPosition, &Node::SetLocalPosition);
}

Property LocalScale(Node& node) {
    return Accessed(node, "LocalScale", &Node::LocalScale, &Node::SetLocalScale);
}

Property Rotation(Node& node) {
    return Accessed(node, "Rotation", &Node::Euler, &Node::SetEuler);
}

Property LocalRotation(Node& node) {
    return Accessed(node, "LocalRotation", &Node::LocalEuler, &Node::SetLocalEuler);
}

Property Active(Node& node) {
    return {node, "Active", [&node] { return Value(node.IsActive()); },
            [&node](const Value& value) { node.SetActive(value.AsFloat() >= 0.5f); }};
}

Property Tint(Renderer& renderer) {
    return Accessed(renderer, "Tint", &Renderer::Tint, &Renderer::SetTint);
}

Property Alpha(Renderer& renderer) {
    return Accessed(renderer, "Alpha", &Renderer::Alpha, &Renderer::SetAlpha);
}

} // namespace property
} // namespace engine::tween
