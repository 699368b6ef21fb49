#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// The GPU's copy of every texture that has been drawn.
class TextureStore {
public:
    TextureStore();

    /// Binds it to a texture unit, sending any new pixels first. Null binds plain white.
    void Bind(int unit, Texture* texture);
    /// Frees the copies of textures that no longer exist. Call before each frame.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> Source;
        unsigned Id = 0;
    };

    std::shared_ptr<Texture> _white;
    std::unordered_map<const Texture*, Entry> _entries;
};

} // namespace engine::gl
