/*
 * Places a text block in the scene: the node's world matrix positions it and the renderer's tint
 * colours it.
 */
#include "engine/text/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

WorldText::WorldText(std::string content, const TextStyle& style) {
    _block.SetContent(std::move(content));
    _block.SetStyle(style);
}

void WorldText::SetBox(Vec2 size) {
    // Half the size back from the origin centres the box on the node.
    _block.SetBox(-size / 2.0f, size);
    Engine::RequestRedraw();
}

void WorldText::Draw(DrawList& list) {
    list.SetTransform(GetNode().WorldMatrix());
    _block.Draw(list, Tint());
}

size_t WorldText::BatchKey() const {
    return BatchKeyFor(Shading::Glyph, {});
}

} // namespace engine
