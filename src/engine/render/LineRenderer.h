#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stroke.h"

#include <limits>

namespace engine {

/// A smooth polyline that faces the camera, with round joins. Its points stay on the CPU exactly as given; its
/// triangles are made when it is drawn, and kept until it or the zoom changes.
class LineRenderer : public Renderer {
public:
    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::span<const Vec3> points);
    /// A caller's word that the first `Count` points it sets are bit for bit those it set last, which left the points
    /// at `Revision`.
    struct LeadingAsSet {
        size_t Count = 0;
        uint32_t Revision = 0;
    };
    /// As `SetPoints(points)`, but compares only the points past those the caller vouches for, as long as nothing has
    /// changed the points since it set them; otherwise it compares them all. Returns the revision the points are left
    /// at, for the caller's next word. A false word would leave the points wrong, so where such words are checked
    /// (`ChecksVouchedPoints`) it throws an `ArgumentError` instead.
    uint32_t SetPoints(std::span<const Vec3> points, LeadingAsSet leading);
    /// Changes whenever the points do.
    uint32_t PointsRevision() const { return _pointsRevision; }
    int PointCount() const { return static_cast<int>(_points.size()); }
    /// New points are at the origin.
    void SetPointCount(int count);
    Vec3 Point(int index) const { return _points.at(index); }
    void SetPoint(int index, Vec3 point);
    /// Drops the points that stray no more than `tolerance` from what remains.
    void Simplify(float tolerance);

    /// On at first. When off, points and widths are in the node's units, as suits a line among the UI.
    void SetWorldSpace(bool isWorldSpace) { Reshape(_isWorldSpace, isWorldSpace); }

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { Reshape(_startWidth, width); }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { Reshape(_endWidth, width); }
    void SetWidth(float width);
    /// On at first. When off, the line is cut square at its end points.
    void SetRoundCaps(bool areRound) { Reshape(_hasRoundCaps, areRound); }

    /// From the first point to the last, multiplied with the tint.
    const Gradient& GetGradient() const { return _gradient; }
    void SetGradient(const Gradient& gradient) { Reshape(_gradient, gradient); }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { SetAndRedraw(_material, material); }
    void SetTextureOffset(Vec2 offset) { SetAndRedraw(_material.TextureOffset, offset); }
    void SetTextureScale(Vec2 scale) { SetAndRedraw(_material.TextureScale, scale); }

    void Draw(DrawList& list) override;
    Vec3 SortingPosition() const override;
    size_t BatchKey() const override;

private:
    /// What the triangles were made for, besides the line's own values.
    struct Circumstances {
        Vec3 Forward;
        float PixelsPerUnit = 0;
        uint32_t WorldVersion = 0;

        bool operator==(const Circumstances&) const = default;
    };
    /// A zoom and the step it rounds to. None at first, as no zoom equals the one held.
    struct SteppedZoom {
        float PixelsPerUnit = std::numeric_limits<float>::quiet_NaN();
        float Step = 0;
    };

    template <class T> void Reshape(T& field, const T& value) {
        if (SetAndRedraw(field, value)) {
            Invalidate();
        }
    }
    void Invalidate();
    /// The points from `first` on have changed.
    void Invalidate(size_t first);
    void Measure();
    /// How many of the points lead bit for bit as they are held, the first `from` known to, which takes half the
    /// instructions of comparing three floats, and keeps what the stroke is told is unchanged exactly so.
    size_t LeadingAsBefore(std::span<const Vec3> points, size_t from = 0) const;

    // Laid out so that what each picture reads of a line lies together, ahead of the material's fields for meshes:
    // a board draws a thousand lines, and each cache line of them it reads costs more than the reading.
    std::vector<Vec3> _points;
    float _startWidth = 1;
    float _endWidth = 1;
    bool _isWorldSpace = true;
    bool _hasRoundCaps = true;
    bool _isMeasured = false;
    /// Fills what the fields before it would leave as padding. Counts every change of the points; one that comes back
    /// round after four billion between two calls of the same caller is far beyond any board.
    uint32_t _pointsRevision = 0;
    /// The bounds of the points up to each, so that a line that changes at its end measures only its end again. It
    /// grows unwritten, as measuring writes each new one.
    std::vector<Bounds, GrowsUnwritten<Bounds>> _boundsThrough;
    /// How many of them still hold.
    size_t _boundsKnown = 0;
    Vec3 _center;
    float _radius = 0;
    Circumstances _builtFor;
    /// How many of the points lead as they were when the stroke was last built from them, which spares it comparing
    /// them again. None when it was built from points placed in the world.
    size_t _builtPointsKept = 0;
    SteppedZoom _zoom;
    Gradient _gradient;
    Material _material;
    Stroke _stroke;
};

} // namespace engine
