/*
 * Moves a content node inside a clipped window and keeps its scroll position in that node alone.
 * Pointer callbacks place the content directly during a drag, while the wheel just adds distance
 * to travel. Once a frame the Ticker calls Tick, which measures the speed of a drag or lets Coast
 * move a free content, and then reports any change since the last frame. Configure must run first,
 * since it creates the content and the Ticker.
 */
#include "engine/ui/scroll/ScrollArea.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Speeds are in canvas units a second, rates in "per second".
constexpr float GlideDecayRate = 2.0f;
constexpr float RestSpeed = 12;
/// A finger that stops a faster glide than this does not also tap what it lands on.
constexpr float CatchSpeed = 400;
// The weight of the newest speed in the running average: at 1/60 s it counts for a third.
constexpr float VelocityTrackingRate = 20;
constexpr float SpringRate = 16;
constexpr float RestDistance = 0.5f;
constexpr float WheelStep = 320;
constexpr float WheelRate = 18;

/// How far the content follows a finger that pulls it `pull` past its end: less and less.
float RubberBand(float pull, float viewExtent) {
    constexpr float Give = 0.55f;
    // In a view of 600, a pull of 100 gives about 50 and one of 1000 about 287; the result stays
    // below the view's extent. An empty view would divide by zero.
    return viewExtent <= 0 ? 0 : pull * Give / (1 + std::abs(pull) * Give / viewExtent);
}

} // namespace

class ScrollArea::Ticker : public Component {
public:
    explicit Ticker(ScrollArea& area) : _area(area) {}

private:
    void OnLateUpdate() override { _area.Tick(); }
    void OnDisable() override { _area.OnHidden(); }

    ScrollArea& _area;
};

void ScrollArea::Configure(const ScrollOptions& options) {
    _options = options;
    SetClips(true);
    SetBlocksTouches(true);
    Node& content = Box(*this, "Content");
    content.Dock(options.Along == Vertical ? Edge::Top : Edge::Left, 0);
    content.FitContent(options.Along);
    _content = content;
    Add<Ticker>(*this);
}

float ScrollArea::Offset() const {
    const Vec2 position = Content().AnchoredPosition();
    // Content moves left as the offset grows, hence the minus.
    return Along() == Vertical ? position.y : -position.x;
}

void ScrollArea::SetOffset(float offset) {
    StopMovement();
    MoveTo(Clamp(offset, 0.0f, MaxOffset()));
}

void ScrollArea::MoveTo(float offset) {
    if (Along() == Vertical) {
        Content().SetAnchoredY(offset);
    } else {
        Content().SetAnchoredX(-offset);
    }
    OnViewChanged();
}

float ScrollArea::MaxOffset() {
    UpdateLayout();
    // Content shorter than the view gives 0, so it cannot scroll.
    return std::max(Content().RectSize()[Along()] - ViewExtent(), 0.0f);
}

float ScrollArea::NormalizedPosition() {
    const float range = MaxOffset();
    // Without a range the share is 0, which reads as 1, the top, in a vertical area.
    const float share = range > 0 ? Offset() / range : 0;
    return Along() == Vertical ? 1 - share : share;
}

void ScrollArea::SetNormalizedPosition(float position) {
    StopMovement();
    MoveTo((Along() == Vertical ? 1 - position : position) * MaxOffset());
}

void ScrollArea::Reveal(const Node& node) {
    UpdateLayout();
    const Rect rect = node.RectIn(Content());
    const float start = Along() == Vertical ? -rect.Max.y : rect.Min.x;
    const float end = start + rect.Size()[Along()];
    // A node from 700 to 800 in a view of 600 at offset 0 needs 200. If the node is longer than
    // the view, its start wins.
    SetOffset(std::min(std::max(Offset(), end - ViewExtent()), start));
}

void ScrollArea::StopMovement() {
    _velocity = 0;
    _wheelDistance = 0;
}

bool ScrollArea::OnGrab(const PointerEvent&) {
    // Must be read before StopMovement clears the speed. A content springing back from past its
    // end does not count as gliding.
    const bool wasGliding = std::abs(_velocity) > CatchSpeed && Overshoot(Offset()) == 0;
    StopMovement();
    OnPressed.Fire();
    return wasGliding;
}

void ScrollArea::OnDragBegin(const PointerEvent& event) {
    _isDragging = true;
    // Takes the finger's place before this event's movement, so that the movement is not lost to
    // the drag.
    _dragOrigin = Offset() - FingerOffset(event.Position - event.Delta);
    OnDragBegan.Fire();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    if (!_isDragging) {
        return;
    }
    const float wanted = _dragOrigin + FingerOffset(event.Position);
    const float pull = Overshoot(wanted);
    // With an end at 1000, a view of 600 and 1100 wanted, the content goes to about 1050, or to
    // 1000 if not elastic. Starting from _dragOrigin each time keeps the resistance from adding
    // up.
    MoveTo(wanted - pull + (_options.Elastic ? RubberBand(pull, ViewExtent()) : 0));
}

void ScrollArea::OnDragEnd(const PointerEvent&) {
    if (std::exchange(_isDragging, false)) {
        OnDragEnded.Fire();
    }
}

bool ScrollArea::OnWheel(float steps) {
    if (!DragsAlong(Vertical)) {
        return false;
    }
    _velocity = 0;
    // One step of -1 adds 320 towards the end; steps add up until FollowWheel has travelled them.
    _wheelDistance -= steps * WheelStep;
    OnPressed.Fire();
    return true;
}

void ScrollArea::OnHidden() {
    StopMovement();
    // Names the base version so that an override, such as the one that turns a carousel's page,
    // does not run.
    ScrollArea::OnDragEnd({});
}

void ScrollArea::OnResized() {
    // A resize may come before Configure has made the content.
    if (_content) {
        OnViewChanged();
    }
}

void ScrollArea::Tick() {
    const float seconds = Time::UnscaledDelta();
    if (!_isDragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Ten units in 1/60 s are 600 a second, which lifts a velocity of 0 to 200. It needs
        // _lastOffset from the previous frame, so it comes before the exchange below.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, seconds * VelocityTrackingRate);
    }

    // Comparing with the last frame also catches content that was moved directly, without MoveTo.
    if (std::exchange(_lastOffset, Offset()) != Offset()) {
        OnViewChanged();
        Vec2 position(0, 1);
        position[Along()] = NormalizedPosition();
        OnScrolled.Fire(position);
    }
}

void ScrollArea::Coast(float seconds) {
    if (!_options.Inertia) {
        _velocity = 0;
    }
    // The spring goes first, so a wheel distance or glide waits until the content is back within
    // its ends.
    if (const float overshoot = Overshoot(Offset()); overshoot != 0) {
        SpringBack(overshoot, seconds);
    } else if (_wheelDistance != 0) {
        FollowWheel(seconds);
    } else if (_velocity != 0) {
        Glide(seconds);
    }
}

void ScrollArea::SpringBack(float overshoot, float seconds) {
    // A critically damped spring, solved exactly, so that it is the same at any frame rate.
    const float end = Clamp(Offset(), 0.0f, MaxOffset());
    const float decay = std::exp(-SpringRate * seconds);
    const float drift = (_velocity + SpringRate * overshoot) * seconds;
    // From 100 past the end at rest, 1/60 s leaves about 97 and a velocity of about -327.
    const float remaining = (overshoot + drift) * decay;
    _velocity = (_velocity - SpringRate * drift) * decay;
    // Both must be small, since a fast content can be close to its end and still be passing it.
    if (!_options.Elastic || (std::abs(remaining) < RestDistance && std::abs(_velocity) < RestSpeed)) {
        SetOffset(end);
    } else {
        MoveTo(end + remaining);
    }
}

void ScrollArea::Glide(float seconds) {
    _velocity *= std::exp(-GlideDecayRate * seconds);
    const float next = Offset() + _velocity * seconds;
    // SetOffset stops at the end; MoveTo lets an elastic content run past it with its speed, which
    // SpringBack then takes over.
    if (std::abs(_velocity) < RestSpeed || (!_options.Elastic && Overshoot(next) != 0)) {
        SetOffset(next);
    } else {
        MoveTo(next);
    }
}

void ScrollArea::FollowWheel(float seconds) {
    // The last bit is taken whole, so the distance reaches exactly 0 and Coast leaves this branch.
    const bool isLast = std::abs(_wheelDistance) < RestDistance;
    const float step = isLast ? _wheelDistance : _wheelDistance * (1 - std::exp(-WheelRate * seconds));
    const float next = Offset() + step;
    if (Overshoot(next) != 0) {
        // The wheel does not stretch past an end: this clamps and drops the remaining distance.
        SetOffset(next);
        return;
    }
    _wheelDistance -= step;
    MoveTo(next);
}

float ScrollArea::Overshoot(float offset) {
    return offset - Clamp(offset, 0.0f, MaxOffset());
}

float ScrollArea::FingerOffset(Vec2 screen) {
    const Canvas* canvas = Canvas::Of(*this);
    // Measured against the area, not the content, so the content's own movement does not alter the
    // reading.
    const Vec2 point = canvas ? canvas->ScreenToLocal(*this, screen) : screen;
    return Along() == Vertical ? point.y : -point.x;
}

ScrollArea& AddScrollArea(engine::Node& parent, std::string_view name, const ScrollOptions& options) {
    auto& area = parent.AddChild<ScrollArea>(std::string(name));
    area.Configure(options);
    return area;
}

} // namespace engine::ui
