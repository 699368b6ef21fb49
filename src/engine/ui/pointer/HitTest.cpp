/*
 * Finds which UI node a screen point lands on, and answers the reverse question of where a node
 * can be tapped. HitTest asks the canvases from the last shown to the first; within one,
 * CollectHits gathers candidates in tree order and HitTestCanvas picks among them from the top
 * down. The tap queries run on that same HitTest, so they agree with real touches about what
 * covers what.
 */
#include "engine/ui/pointer/HitTest.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/pointer/PointerRouter.h"

#include <algorithm>

namespace engine::ui {
namespace {

struct Hit {
    Node* Target;
    int SortingOrder;
    /// How far outside the node's rectangle the point is: above 0 only in an enlarged touch area.
    float Distance;
};

// A node scaled to zero on x or y cannot be touched, even though its touch area has a minimum
// size.
bool HasArea(const Node& node) {
    const Vec3 scale = node.WorldScale();
    return scale.x != 0 && scale.y != 0;
}

bool Covers(const Node& node, Vec3 world) {
    return node.LocalRect().Contains(Vec2(node.ToLocal(world)));
}

// Grows the rectangle around its centre to the minimum touch size, then measures how far the point
// is from the real rectangle. A 40 by 40 node with a minimum of 60 reaches 10 further on each
// side; a point 5 beyond its right edge gives 5, and one inside gives 0.
std::optional<float> TouchDistance(const Node& node, Vec3 world) {
    const Vec2 point(node.ToLocal(world));
    const Rect rect = node.LocalRect();
    const Rect area = Rect::FromCenter(rect.Center(), glm::max(rect.Size(), Vec2(node.MinTouchSize())));
    if (!area.Contains(point) || !HasArea(node)) {
        return std::nullopt;
    }
    // The inner max keeps the upper bound from falling below the lower one, which clamp requires.
    return glm::distance(point, glm::clamp(point, rect.Min, glm::max(rect.Min, rect.Max)));
}

bool IsLeftOut(const engine::Node& child) {
    const auto* group = child.TryGet<CanvasGroup>();
    return !child.IsActiveInHierarchy() || (group && !group->TakesTouches());
}

// Walks the tree parents first, so later hits lie above earlier ones of the same sorting order.
// The order and the clipping are passed by value and thus affect only the node's own subtree.
void CollectHits(engine::Node& node, Vec3 world, int sortingOrder, bool isClippedAway, std::vector<Hit>& hits) {
    // Leaves out the whole subtree, not just this node.
    if (IsLeftOut(node)) {
        return;
    }
    if (auto* rect = Node::Of(&node)) {
        // A node raised above its surroundings also escapes the clipping of its ancestors.
        if (rect->SortingOrder() > sortingOrder) {
            sortingOrder = rect->SortingOrder();
            isClippedAway = false;
        }
        if (rect->BlocksTouches() && !isClippedAway) {
            if (const auto distance = TouchDistance(*rect, world)) {
                hits.push_back({rect, sortingOrder, *distance});
            }
        }
        // Set after the node's own test, because a clipping node cuts off its descendants and not
        // itself.
        isClippedAway = isClippedAway || (rect->Clips() && !Covers(*rect, world));
    }
    for (engine::Node* child : node.Children()) {
        CollectHits(*child, world, sortingOrder, isClippedAway, hits);
    }
}

/// An enlarged area wins over whatever its node stands on, but not over a button next to it.
bool YieldsTo(const Node& enlarged, Node& touched) {
    const Vec3 centre = enlarged.ToWorld(Vec3(enlarged.LocalRect().Center(), 0));
    // A button that contains the enlarged node's centre is what that node stands on, so it does
    // not win; a neighbouring button does.
    return dynamic_cast<Button*>(&touched) && !Covers(touched, centre);
}

Node* HitTestCanvas(Canvas& canvas, Vec2 point) {
    std::vector<Hit> hits;
    CollectHits(canvas, canvas.ScreenToWorld(point), 0, false, hits);
    // Stable, so that nodes of equal sorting order stay in tree order.
    std::ranges::stable_sort(hits, {}, &Hit::SortingOrder);

    const Hit* nearest = nullptr;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        // The first real hit from the top ends the search. Only enlarged areas lying above it can
        // still compete, and the nearest of those wins unless it has to yield.
        if (hit->Distance == 0) {
            return nearest && !YieldsTo(*nearest->Target, *hit->Target) ? nearest->Target : hit->Target;
        }
        // Strictly nearer, so on a tie the upper node stays.
        if (!nearest || hit->Distance < nearest->Distance) {
            nearest = &*hit;
        }
    }
    return nearest ? nearest->Target : nullptr;
}

Vec2 ScreenPointOf(Node& node, Vec2 fraction) {
    Canvas* canvas = Canvas::Of(node);
    if (!canvas) {
        throw InvalidOperationError(node.Path() + " is not on a canvas");
    }
    // Comes before the rectangle is read, so that the point is taken from the refreshed canvas.
    canvas->Refresh();
    const Rect rect = node.LocalRect();
    return canvas->WorldToScreen(node.ToWorld(Vec3(rect.Min + rect.Size() * fraction, 0)));
}

bool TouchReaches(Node& node, Vec2 point) {
    const Rect screen{Vec2(0), Vec2(Engine::Current().ScreenSize())};
    Node* hit = screen.Contains(point) ? HitTest(point) : nullptr;
    if (!hit || !hit->IsWithin(node)) {
        return false;
    }
    // A button nested in this one would take the press for itself, so being inside is not enough
    // for a button.
    return !dynamic_cast<Button*>(&node) || ButtonOf(*hit) == &node;
}

void CollectButtons(engine::Node& node, std::vector<Button*>& buttons) {
    if (auto* button = dynamic_cast<Button*>(&node)) {
        buttons.push_back(button);
    }
    for (engine::Node* child : node.Children()) {
        if (child->IsActiveInHierarchy()) {
            CollectButtons(*child, buttons);
        }
    }
}

} // namespace

Node* HitTest(Vec2 point) {
    const std::vector<Canvas*> canvases = Canvases::Get().Shown();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* hit = HitTestCanvas(**canvas, point)) {
            return hit;
        }
    }
    return nullptr;
}

bool IsPointerOverUi(int fingerId) {
    // A finger that is down is judged by where it landed, even if it has since slid on or off the
    // UI.
    if (const auto began = PointerRouter::Get().BeganOnUi(fingerId)) {
        return *began;
    }
    return HitTest(Input::Get().PointerPosition()) != nullptr;
}

Button* ButtonOf(Node& node) {
    return NearestNode<Button>(node);
}

Vec2 ScreenCentreOf(Node& node) {
    return ScreenPointOf(node, {0.5f, 0.5f});
}

std::optional<Vec2> FindTapPoint(Node& node) {
    // Checked here because ScreenPointOf throws for a node without a canvas.
    if (!node.IsActiveInHierarchy() || !Canvas::Of(node)) {
        return std::nullopt;
    }
    // Nine points at most, the middle first, then points near the edges, which may stay reachable
    // when the middle is covered.
    constexpr float Fractions[] = {0.5f, 0.1f, 0.9f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point = ScreenPointOf(node, {x, y});
            if (TouchReaches(node, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<Button*> ShownButtons() {
    std::vector<Button*> buttons;
    for (Canvas* canvas : Canvases::Get().Shown()) {
        CollectButtons(*canvas, buttons);
    }
    return buttons;
}

std::vector<Button*> TappableButtons() {
    std::vector<Button*> buttons = ShownButtons();
    // AnswersTaps goes first, as it spares the hit tests for buttons that would not respond.
    std::erase_if(buttons, [](Button* button) { return !button->AnswersTaps() || !FindTapPoint(*button); });
    return buttons;
}

} // namespace engine::ui
