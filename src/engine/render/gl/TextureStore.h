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
    ///
    /// A clamped texture is held only down to a little past its lowest write, in a half, a quarter... of its rows,
    /// and grows as it fills: a page of the atlases costs what its pictures need. Returns what its texture
    /// coordinates' second component must then be multiplied by, which being a power of two changes no pixel.
    float Bind(int unit, Texture* texture);
    /// Frees the copies of textures that no longer exist. Call before each frame.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> Source;
        unsigned Id = 0;
        /// The rows the GPU holds, from the top.
        int Rows = 0;
    };

    /// Makes the GPU's copy this many rows, keeping what it held.
    void Resize(Entry& entry, const Texture& texture, int rows);

    std::shared_ptr<Texture> _white;
    std::unordered_map<const Texture*, Entry> _entries;
    /// For reading a texture's old copy into its new one.
    unsigned _copyFramebuffer = 0;
};

} // namespace engine::gl
