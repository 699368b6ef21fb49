/*
 * Keeps a GL texture for each Texture that has been bound, found by its address. Bind creates or
 * enlarges the GPU copy, uploads the waiting patches and returns the factor that fits uvs to the
 * rows held. Painter calls Sweep before painting a frame, which deletes the copies whose Texture
 * is gone. Entries watch their Texture without keeping it alive.
 */
#include "engine/render/gl/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

/// A texture is never held in fewer rows than this.
constexpr int FewestRows = 64;

bool Repeats(const Texture& texture) {
    return texture.SamplingMode() == Texture::Sampling::RepeatedWithMipmaps;
}

GLenum ChannelsOf(const Texture& texture) {
    return texture.PixelFormat() == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

/// The rows to hold: all of a repeating texture, else a power of two's fraction of them that reaches a row past the
/// lowest write, since filtering may sample just beyond it.
int RowsFor(const Texture& texture) {
    int rows = texture.Height();
    if (Repeats(texture)) {
        return rows;
    }
    const int needed = texture.RowsWritten() + 1;
    // With 1024 rows of which 100 are written, 101 are needed and halving stops at 128. Bind then
    // returns 8, so a v of 0.05 becomes 0.4, which is row 51.2 either way.
    while (rows % 2 == 0 && rows / 2 >= std::max(needed, FewestRows)) {
        rows /= 2;
    }
    return rows;
}

GLuint Create(const Texture& texture, int rows) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);

    // A glyph's quad may sample just past what was written. Sprites bring their own margin.
    const bool isColor = texture.PixelFormat() == Texture::Format::Rgba;
    // Zero reads as far outside a glyph's edge.
    const std::vector<uint8_t> blank(isColor ? 0 : static_cast<size_t>(texture.Width() * rows));
    glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, texture.Width(), rows, 0, ChannelsOf(texture),
                 GL_UNSIGNED_BYTE, isColor ? nullptr : blank.data());

    const GLint wrap = Repeats(texture) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Repeats(texture) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return id;
}

// Works on the texture bound to the active unit, so Bind must have bound it first. Mipmaps are
// made last, from the finished top level.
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
    // Patches are tightly packed. At GL's default alignment of 4, one-byte rows 3 pixels wide
    // would be read 4 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _white->Write(0, 0, 1, 1, std::array<uint8_t, 4>{255, 255, 255, 255});
}

float TextureStore::Bind(int unit, Texture* texture) {
    // White multiplies to no change, so a surface without a picture keeps its own colour.
    Texture& source = texture ? *texture : *_white;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));

    Entry& entry = _entries[&source];
    if (entry.Id == 0) {
        entry.Source = source.shared_from_this();
    }
    if (const int rows = RowsFor(source); rows > entry.Rows) {
        // Resize leaves the new texture bound, as the other branch does. Patches go up afterwards,
        // since they may lie in rows that the smaller copy lacked.
        Resize(entry, source, rows);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.Id);
    }
    if (source.HasPatches()) {
        Upload(source);
    }
    return static_cast<float>(source.Height()) / static_cast<float>(entry.Rows);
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

// Patches already uploaded are gone from memory, so the old rows are copied from the GPU.
void TextureStore::Resize(Entry& entry, const Texture& texture, int rows) {
    const GLuint id = Create(texture, rows);
    if (entry.Id != 0) {
        GLint reading = 0;
        // Textures are bound in the middle of painting, so the read binding is put back below; the
        // draw binding is never touched.
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        if (_copyFramebuffer == 0) {
            glGenFramebuffers(1, &_copyFramebuffer);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _copyFramebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.Id, 0);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture.Width(), entry.Rows);
        // Deleting a texture does not detach it from a framebuffer that is not bound, which would
        // keep its memory in use.
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
        glDeleteTextures(1, &entry.Id);
    }
    entry.Id = id;
    entry.Rows = rows;
}

} // namespace engine::gl
