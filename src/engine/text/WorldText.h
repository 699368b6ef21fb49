#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// Text in the game world, on its node's x-y plane, in the renderer's tint. The style's size is in world units.
class WorldText : public Renderer {
public:
    explicit WorldText(std::string content = {}, const TextStyle& style = {.Size = 1});

    const std::string& Content() const { return _block.Content(); }
    void SetContent(std::string content) { _block.SetContent(std::move(content)); }
    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style) { _block.SetStyle(style); }
    /// A box, centred on the node, in which it wraps and shrinks. Without one it is aligned to the node.
    void SetBox(Vec2 size);

    void Draw(DrawList& list) override;
    size_t BatchKey() const override;

private:
    TextBlock _block;
};

} // namespace engine
