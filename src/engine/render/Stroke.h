#pragma once

#include "engine/render/Frame.h"
#include "engine/render/Gradient.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/VouchedPoints.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct StrokeStyle {
    float StartWidth = 1;
    float EndWidth = 1;
    bool RoundCaps = true;
    /// The stroke gets a vertex at each of its stops. May be null.
    const Gradient* Colors = nullptr;
};

/// The triangles of a polyline that faces the camera. They reach a pixel past its edge, and each
/// corner knows its offset from the spine, so that the shader can cut the exact round outline.
class Stroke {
public:
    struct Corner {
        Vec3 Position;
        /// From the spine: x along it, y across it.
        Vec2 Offset;
        float HalfWidth;
    };

    /// Detail finer than the given scale can show is dropped. Built again for the same view, a line of one width and
    /// no stops keeps the pieces up to the first one whose joint or ways in and out have changed, as a growing line
    /// does at all but its end. The caller says how many of the points lead bit for bit as they were in the last
    /// build, as it knows that already; with none said, the stroke is built afresh. Where such counts are checked
    /// (`ChecksVouchedPoints`), one that takes in a changed point throws an `ArgumentError`.
    void Build(std::span<const Vec3> worldPoints, const StrokeStyle& style, const Viewpoint& view, float pixelsPerUnit,
               size_t unchangedPoints = 0);

    std::span<const Corner> Corners() const { return _corners; }
    /// Calls `use` with the triangles, three corners' indices each. While the corners allow, the indices are of 16
    /// bits, which halves what drawing a board's lines reads of them; past that, of 32.
    template <class Use> decltype(auto) WithIndices(Use&& use) const {
        return IsWide() ? use(std::span<const uint32_t>(_wideIndices)) : use(std::span<const uint16_t>(_indices));
    }
    /// How far along the line a corner lies, from 0 at the first point to 1 at the last. Only a textured or graded
    /// line reads it, so it is found from the corner's joint rather than kept with each corner, which every line's
    /// drawing reads, and which a growing line would have to rewrite as its length changes.
    float AlongOf(size_t corner) const;

private:
    /// A point of the spine, and the way from it to the next as the camera sees it.
    struct Joint {
        Vec3 Position;
        /// From the first point, as the camera sees it.
        float Distance = 0;
        /// From 0 at the first point to 1 at the last.
        float Along = 0;
        float HalfWidth = 0;
        Vec2 Direction{1, 0};
        float Length = 0;
        /// The index of the point it stands for. As narrow as a corner's index, which a line of more points could not
        /// have anyway, as every joint of a board's lines is traced again and again.
        uint32_t Source = 0;
        /// Whether keeping its point read the point after it, as it does among points less than a pixel apart.
        bool ReadsNext = false;
    };
    /// The two corners across the stroke from which its next piece continues.
    struct Rung {
        uint32_t Left, Right;
    };
    /// What the join at a joint is made from: the joint, and the ways into it and out of it.
    struct JoinInputs {
        Vec3 Position;
        float HalfWidth = 0;
        Vec2 In, Out;
        float InLength = 0, OutLength = 0;
    };
    /// What the stroke held once the piece at a joint had been made, from which a later build may carry on.
    struct Mark {
        /// As narrow as the corners' indices, so that a mark, of which a board's lines keep one for each joint, is
        /// smaller.
        uint32_t Corners = 0;
        uint32_t Indices = 0;
        Rung Last{};
        /// Of the join at the joint, or of the start for the first mark.
        JoinInputs Made;
    };
    /// What the kept pieces were shaped for, besides the points.
    struct Setting {
        Vec3 Right;
        Vec3 Up;
        float Fringe = 0;
        float Width = 0;
        bool RoundCaps = true;

        bool operator==(const Setting&) const = default;
    };

    /// Told from the lists rather than kept beside them, so that a board's lines, whose triangles are never in the wide
    /// one, read no more than the narrow one's size.
    bool IsWide() const { return _indices.empty() && !_wideIndices.empty(); }
    size_t KeptJoints(size_t unchangedPoints) const;
    void TraceSpine(std::span<const Vec3> points, size_t keptJoints, size_t unchangedPoints);
    /// How far along the line each joint lies, which only a line whose width or colour changes along it reads, and
    /// a joint at each of the stops.
    void MeasureAlong(const Gradient* colors);
    static void SplitAtStops(const Gradient& colors, std::vector<Joint>& spine);
    /// How many joins, counted from the start, come out as they did in the last build.
    size_t KeptJoins(size_t keptJoints) const;
    static JoinInputs InputsOf(const Joint& before, const Joint& joint);
    /// Whether the join at a joint comes out as the one made from the former inputs.
    bool IsJoinAsBefore(const Joint& before, const Joint& joint, const JoinInputs& former) const;
    // The pieces are added to the list of indices of the build's width.
    template <class Index> void AddPieces(FrameList<Index>& indices, size_t keptJoins, bool roundCaps);
    template <class Index> Rung KeepPieces(FrameList<Index>& indices, size_t keptJoins);
    template <class Index> Rung StartPieces(FrameList<Index>& indices, bool roundCap);
    Rung AddCap(const Joint& joint, Vec2 direction, float side);
    /// Where the sides meet at a joint, in half widths from it.
    static Vec2 MitreAt(Vec2 in, Vec2 out);
    /// Whether a mitre stands in for the round join, which it does where it would stick out less than a pixel.
    bool IsMitred(Vec2 in, Vec2 out, float halfWidth) const;
    template <class Index>
    Rung AddJoin(FrameList<Index>& indices, Rung previous, const Joint& before, const Joint& joint);
    template <class Index> void AddFan(FrameList<Index>& indices, const Joint& joint, Vec2 outward, float turn);
    /// Where a corner lies from its joint, in reaches across the camera's view, and its offset from the spine, in
    /// reaches.
    struct Shift {
        Vec2 Across;
        Vec2 Offset;
    };
    // The six below are inlined by force: the compiler would rather not, for the growth paths of the pushes within,
    // and every corner and triangle of a board comes through them.
    [[gnu::always_inline]] Rung AddRung(const Joint& joint, Vec2 left, Vec2 right);
    [[gnu::always_inline]] Rung AddPair(const Joint& joint, const Shift& left, const Shift& right);
    [[gnu::always_inline]] uint32_t AddCorner(const Joint& joint, const Shift& shift);
    [[gnu::always_inline]] void Place(Corner& corner, const Joint& joint, const Shift& shift) const;
    template <class Index> [[gnu::always_inline]] static void Connect(FrameList<Index>& indices, Rung from, Rung to);
    template <class Index>
    [[gnu::always_inline]] static void AddTriangle(FrameList<Index>& indices, uint32_t a, uint32_t b, uint32_t c);
    float Reach(const Joint& joint) const { return joint.HalfWidth + _fringe; }

    // Grown by runs written in place, as every corner and triangle of a board's growing lines is added to them.
    FrameList<Corner> _corners;
    FrameList<uint16_t> _indices;
    /// Of the last build: how many points it had, its spine, a mark for each joint but the last, and its setting
    /// where it may be carried on.
    size_t _pointCount = 0;
    std::vector<Joint> _spine;
    std::vector<Mark> _marks;
    std::optional<Setting> _resumable;
    Vec3 _right{1, 0, 0};
    Vec3 _up{0, 1, 0};
    /// How far the triangles reach past the edge, in world units.
    float _fringe = 1;
    /// The spine's length in the unit of its joints' distances: as the camera sees it, or 1 for a line with stops,
    /// whose distances are told in lengths of the line, as the stops split it.
    float _length = 1;
    /// The triangles of a line of more corners than `_indices` can name, which is then empty. Kept last, as a board's
    /// lines never read them.
    FrameList<uint32_t> _wideIndices;
    /// The points of the last build, where the caller's count of them is checked.
    [[no_unique_address]] VouchedPoints _lastPoints;
};

} // namespace engine
