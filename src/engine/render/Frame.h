#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Texture;

/// Each kind of surface has its own small program, since a software rasteriser pays for every
/// instruction of every pixel. The comments say what a Vertex's Extra holds.
enum class Shading : uint8_t {
    Solid,
    /// In pixels. xy: offset from the centre of the corner's circle; z: radius; w: width of the
    /// edge. Uv.x is the stroke.
    Rounded,
    /// In world units. xy: offset from the spine; z: half the width.
    Line,
    TexturedLine,
    /// x: how grey.
    Textured,
    /// In pixels. x: range of the distance field; y: growth; w: width of the edge.
    Glyph,
    /// xyz: the normal as the camera sees it; w: gloss.
    Lit,
};
inline constexpr int ShadingCount = 7;

/// The pixels over which a sharp edge goes from clear to solid.
inline constexpr float SharpEdgeWidth = 1.4f;

/// Premultiplied RGBA. Colour without alpha adds light, so additive things need no batch of their own.
using PackedColor = std::array<uint8_t, 4>;

struct Vertex {
    Vec3 Position;
    Vec2 Uv;
    PackedColor Tint;
    Vec4 Extra;
};

/// Screen pixels, from the bottom left.
struct PixelRect {
    int Left = 0, Bottom = 0, Right = 0, Top = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Top - Bottom; }
    bool IsEmpty() const { return Right <= Left || Top <= Bottom; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// A SoftMask in screen pixels.
struct PixelMask {
    bool Enabled = false;
    bool Inverse = false;
    Vec2 Center{0, 0};
    Vec2 HalfSize{0, 0};
    float Radius = 0;
    float EdgeWidth = 1;

    bool operator==(const PixelMask&) const = default;
};

/// What a run of triangles is painted with. Triangles share a draw call while this stays the same.
struct Surface {
    Shading Kind = Shading::Solid;
    /// Replaces what is beneath, which is much cheaper than blending with it.
    bool Opaque = false;
    Texture* Picture = nullptr;
    Texture* EmissionPicture = nullptr;
    PackedColor Emission{};

    bool operator==(const Surface&) const = default;
};

/// One draw call.
struct Batch {
    Surface Paint;
    PixelRect Clip;
    PixelMask Mask;
    int SortingOrder = 0;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;

    bool operator==(const Batch&) const = default;
};

/// The batches of one camera.
struct Pass {
    Mat4 ViewProjection{1};
    /// At a depth of one unit, when the camera has perspective.
    float PixelsPerUnit = 1;
    size_t FirstBatch = 0;
    size_t BatchCount = 0;

    bool operator==(const Pass&) const = default;
};

/// Allocates for plain records and numbers, which come to be as their storage is allocated, and leaves what a vector
/// grows by unwritten: a frame list writes each item itself, and zeroing it first would be work thrown away.
template <class T> struct GrowsUnwritten {
    static_assert(std::is_aggregate_v<T> || std::is_trivial_v<T>);
    static_assert(std::is_trivially_destructible_v<T>);
    using value_type = T;

    GrowsUnwritten() = default;
    template <class U> explicit(false) GrowsUnwritten(const GrowsUnwritten<U>& /*other*/) noexcept {}

    T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* items, size_t count) noexcept { std::allocator<T>().deallocate(items, count); }
    /// What `resize` makes: nothing, for the caller to write.
    void construct(T* /*item*/) noexcept {}
    template <class... Args> void construct(T* item, Args&&... args) {
        std::construct_at(item, std::forward<Args>(args)...);
    }

    bool operator==(const GrowsUnwritten&) const = default;
};

/// One of a frame's lists, or of a stroke's. It keeps its memory from picture to picture and grows by runs that the
/// caller writes in place: a large board adds a run for each of thousands of things, and a vector, which has no inline
/// way to grow by a run unwritten, would zero each first, or check its room for each item.
template <class T> class FrameList {
public:
    FrameList() = default;
    FrameList(const FrameList& other) : _room(other.begin(), other.end()), _size(other._size) {}
    FrameList(FrameList&& other) noexcept : _room(std::move(other._room)), _size(std::exchange(other._size, 0)) {}
    FrameList& operator=(const FrameList& other) {
        if (this != &other) {
            _room.assign(other.begin(), other.end());
            _size = other._size;
        }
        return *this;
    }
    FrameList& operator=(FrameList&& other) noexcept {
        _room = std::move(other._room);
        _size = std::exchange(other._size, 0);
        return *this;
    }
    ~FrameList() = default;

    /// Adds that many at the end, unwritten, for the caller to write, and returns the first.
    T* Grow(size_t count) {
        T* first = _room.data() + _size;
        if (BytesLeft(first) < count * sizeof(T)) {
            // Cut back to the list first, so that only it, and not what lies unwritten past it, moves to the new room.
            const size_t larger = std::max(2 * _room.size(), _size + count);
            _room.resize(_size);
            _room.resize(larger);
            first = _room.data() + _size;
        }
        _size += count;
        return first;
    }
    void push_back(const T& item) { *Grow(1) = item; }
    void clear() { _size = 0; }
    /// Keeps no more than the first `count`.
    void Truncate(size_t count) { _size = std::min(_size, count); }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* data() { return _room.data(); }
    const T* data() const { return _room.data(); }
    T* begin() { return data(); }
    T* end() { return data() + _size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + _size; }
    const T& at(size_t index) const {
        if (index >= _size) {
            throw std::out_of_range("FrameList::at");
        }
        return _room[index];
    }

    bool operator==(const FrameList& other) const { return std::ranges::equal(*this, other); }

private:
    /// The room past this, told in bytes: a vector tells its size by dividing its bytes by an item's, which for a
    /// corner or a vertex costs more than the rest of the check made each time the list grows.
    size_t BytesLeft(const T* from) const {
        const auto* const end = reinterpret_cast<const std::byte*>(std::to_address(_room.end()));
        return static_cast<size_t>(end - reinterpret_cast<const std::byte*>(from));
    }

    /// As large as the list has ever needed; the first `_size` of it are the list, and the rest is unwritten.
    std::vector<T, GrowsUnwritten<T>> _room;
    size_t _size = 0;
};

/// A whole picture as plain data, made without GL. Reused from frame to frame to keep its memory.
struct Frame {
    int Width = 0;
    int Height = 0;
    PackedColor Background{0, 0, 0, 255};
    std::vector<Pass> Passes;
    std::vector<Batch> Batches;
    FrameList<Vertex> Vertices;
    FrameList<uint32_t> Indices;

    void Clear();
    bool HasLitMeshes() const;
    /// The pixels that lit meshes may cover, which are all that need multisampling and depth; none when no lit
    /// triangle reaches the screen, and the whole frame when one reaches behind the camera.
    std::optional<PixelRect> LitArea() const;
    /// Whether showing this after `shown` would change nothing.
    bool LooksLike(const Frame& shown) const;
};

} // namespace engine
