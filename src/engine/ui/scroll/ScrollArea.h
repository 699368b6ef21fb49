#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Placeable.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace engine::ui {

struct ScrollOptions {
    Axis Along = Vertical;
    /// Glides on after a flick.
    bool Inertia = true;
    /// Can be pulled past its ends, and springs back.
    bool Elastic = true;
};

/// A window onto a longer Content(), which a finger drags and the wheel turns. The content spans
/// the area across, and along it has the size it is given or that of its column, row or grid.
///
/// The content starts at the top or left, so the offset is its anchored y, or minus its anchored x.
/// Moving the content directly is fine.
class ScrollArea : public Placeable<ScrollArea>, public DragHandler {
public:
    /// With the normalised position, at most once a frame, whatever moved the content.
    Signal<Vec2> OnScrolled;
    /// A finger landed anywhere inside, even on a button, or the wheel turned.
    Signal<> OnPressed;
    Signal<> OnDragBegan;
    Signal<> OnDragEnded;

    /// Once, before anything else. The builders do it.
    void Configure(const ScrollOptions& options);
    Node& Content() const { return *_content; }

    /// The distance scrolled from the top or the left.
    float Offset() const;
    /// Moves there at once, no further than the ends, and stops.
    void SetOffset(float offset);
    float MaxOffset();
    /// Runs from 0 at the bottom to 1 at the top, or from 0 at the left to 1 at the right.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);
    /// Scrolls as little as it takes to show a descendant.
    void Reveal(const Node& node);

    /// Ends a glide.
    void StopMovement();
    bool IsDragging() const { return _isDragging; }
    /// Units a second, positive towards the end.
    float Velocity() const { return _velocity; }
    /// Whether the player may scroll it. Code always may.
    void SetScrollable(bool scrollable) { _isScrollable = scrollable; }

    bool DragsAlong(Axis axis) const override { return _isScrollable && axis == _options.Along; }
    bool OnGrab(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float steps) override;

protected:
    Axis Along() const { return _options.Along; }
    float ViewExtent() const { return RectSize()[_options.Along]; }
    /// Unclamped, and leaves the velocity alone.
    void MoveTo(float offset);
    /// Moves the content for one frame in which no finger holds it.
    virtual void Coast(float seconds);
    /// The content has moved or the area was resized.
    virtual void OnViewChanged() {}
    virtual void OnHidden();
    void OnResized() override;

private:
    class Ticker;

    void Tick();
    void SpringBack(float overshoot, float seconds);
    void Glide(float seconds);
    void FollowWheel(float seconds);
    /// How far the offset lies before the start (negative) or past the end.
    float Overshoot(float offset);
    float FingerOffset(Vec2 screen);

    ScrollOptions _options;
    Ref<Node> _content;
    /// The offset less the finger's, while dragging.
    float _dragOrigin = 0;
    float _velocity = 0;
    float _lastOffset = 0;
    /// What the wheel has asked for and the content has yet to travel.
    float _wheelDistance = 0;
    bool _isDragging = false;
    bool _isScrollable = true;
};

ScrollArea& AddScrollArea(engine::Node& parent, std::string_view name, const ScrollOptions& options = {});

} // namespace engine::ui
