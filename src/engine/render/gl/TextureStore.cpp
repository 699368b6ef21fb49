#include "engine/render/gl/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

bool Repeats(const Texture& texture) {
    return texture.SamplingMode() == Texture::Sampling::RepeatedWithMipmaps;
}

GLenum ChannelsOf(const Texture& texture) {
    return texture.PixelFormat() == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

GLuint Create(const Texture& texture) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);

    // A glyph's quad may sample just past what was written. Sprites bring their own margin, and
    // leaving the rest of their page untouched keeps it out of memory.
    const bool isColor = texture.PixelFormat() == Texture::Format::Rgba;
    const std::vector<uint8_t> blank(isColor ? 0 : static_cast<size_t>(texture.Width() * texture.Height()));
    glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, texture.Width(), texture.Height(), 0,
                 ChannelsOf(texture), GL_UNSIGNED_BYTE, isColor ? nullptr : blank.data());

    const GLint wrap = Repeats(texture) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Repeats(texture) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return id;
}

void Upload(Texture& texture) {
    for (const Texture::Patch& patch : texture.TakePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.X, patch.Y, patch.Width, patch.Height, ChannelsOf(texture),
                        GL_UNSIGNED_BYTE, patch.Pixels.data());
    }
    if (Repeats(texture)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace

TextureStore::TextureStore() : _white(std::make_shared<Texture>(1, 1, Texture::Format::Rgba)) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _white->Write(0, 0, 1, 1, std::array<uint8_t, 4>{255, 255, 255, 255});
}

void TextureStore::Bind(int unit, Texture* texture) {
    Texture& source = texture ? *texture : *_white;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));

    Entry& entry = _entries[&source];
    if (entry.Id == 0) {
        entry = {source.shared_from_this(), Create(source)};
    }
    glBindTexture(GL_TEXTURE_2D, entry.Id);
    if (source.HasPatches()) {
        Upload(source);
    }
}

void TextureStore::Sweep() {
    std::erase_if(_entries, [](const auto& item) {
        const bool gone = item.second.Source.expired();
        if (gone) {
            glDeleteTextures(1, &item.second.Id);
        }
        return gone;
    });
}

} // namespace engine::gl
