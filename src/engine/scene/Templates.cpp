/*
 * Keeps templates by name in one library reached through `AppLocal`, and makes nodes from them.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/OrderedMap.h"

namespace engine::Templates {
namespace {

struct Library {
    OrderedMap<std::string, Template<Node>> ByName;
};

} // namespace

void Register(std::string name, Template<Node> make) {
    AppLocal<Library>().ByName.Set(std::move(name), std::move(make));
}

bool Has(std::string_view name) {
    return AppLocal<Library>().ByName.Contains(name);
}

Node& Instantiate(std::string_view name, Node& parent) {
    if (!Has(name)) {
        throw AssetError("there is no template named " + std::string(name));
    }
    // Held as a copy, so a template that registers its own name again while it runs does not
    // destroy itself.
    const Template<Node> make = AppLocal<Library>().ByName.At(name);
    return make(parent);
}

} // namespace engine::Templates
