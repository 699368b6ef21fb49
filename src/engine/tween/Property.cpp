#include "engine/tween/Property.h"

#include "engine/scene/Node.h"

namespace engine::tween {
namespace {

Property OfNode(Node& node, std::string name, Vec3 (Node::*get)() const, void (Node::*set)(Vec3)) {
    return {node, std::move(name), [&node, get] { return Value((node.*get)()); },
            [&node, set](const Value& value) { (node.*set)(value.AsVec3()); }};
}

} // namespace

Property Property::Channel(std::size_t channel) const {
    return {Target, Name + "." + std::to_string(channel),
            [get = Get, channel] { return Value(get().Channels[channel]); },
            [get = Get, set = Set, channel](const Value& value) {
                Value whole = get();
                whole.Channels[channel] = value.Channels[0];
                set(whole);
            }};
}

namespace property {

Property Position(Node& node) {
    return OfNode(node, "Position", &Node::Position, &Node::SetPosition);
}

Property LocalPosition(Node& node) {
    return OfNode(node, "LocalPosition", &Node::LocalPosition, &Node::SetLocalPosition);
}

Property LocalScale(Node& node) {
    return OfNode(node, "LocalScale", &Node::LocalScale, &Node::SetLocalScale);
}

Property Rotation(Node& node) {
    return OfNode(node, "Rotation", &Node::Euler, &Node::SetEuler);
}

Property LocalRotation(Node& node) {
    return OfNode(node, "LocalRotation", &Node::LocalEuler, &Node::SetLocalEuler);
}

Property Active(Node& node) {
    return {node, "Active", [&node] { return Value(node.IsActive()); },
            [&node](const Value& value) { node.SetActive(value.AsFloat() >= 0.5f); }};
}

} // namespace property
} // namespace engine::tween
