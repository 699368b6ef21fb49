#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Makes one instance of something, as a child of `parent`, and returns its component `T`.
template <class T> using Template = std::function<T&(Node& parent)>;

/// Makes a node of kind `N` with a component `T`, and lets `build(node, component)` fill it before any hook runs.
template <class T, class N = Node, class Build> T& Instantiate(Node& parent, std::string name, Build&& build) {
    T* component = nullptr;
    parent.BuildChild<N>(std::move(name), [&](N& node) {
        component = &node.template Add<T>();
        build(node, *component);
    });
    return *component;
}

/// Templates that are looked up by name, because data or an enum chooses them.
namespace Templates {

/// Registering a name again replaces its template.
void Register(std::string name, Template<Node> make);
bool Has(std::string_view name);
/// Throws `AssetError` for a name that was not registered.
Node& Instantiate(std::string_view name, Node& parent);

} // namespace Templates
} // namespace engine
