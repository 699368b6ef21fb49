/*
 * Holds one current page and lets Coast pull the content towards that card's centred offset frame
 * by frame. The end of a drag, a wheel step or a caller picks the page through GoToPage, which
 * fires OnPageCentred at once, before the glide has run. Cards are looked up afresh among the
 * content's children on each query, so page numbers shift when a card is shown or hidden.
 */
#include "engine/ui/scroll/Carousel.h"

#include "engine/ui/layout/LineLayout.h"

#include <cmath>

namespace engine::ui {
namespace {

/// A drag that ends faster than this, in units a second, turns the page however short it was.
constexpr float FlickSpeed = 600;
constexpr float SnapRate = 12;
constexpr float RestDistance = 0.5f;

} // namespace

void Carousel::Initialize() {
    UpdateLayout();
    _page = 0;
    SetOffset(OffsetOfPage(0));
    if (PageCount() > 0) {
        OnPageCentred.Fire(0, 0);
    }
}

int Carousel::PageCount() const {
    int count = 0;
    while (Card(count)) {
        ++count;
    }
    return count;
}

void Carousel::GoToPage(int page) {
    const int before = std::exchange(_page, Clamp(page, 0, std::max(PageCount() - 1, 0)));
    if (before != _page) {
        OnPageCentred.Fire(_page, before);
    }
}

void Carousel::OnDragEnd(const PointerEvent& event) {
    if (!IsDragging()) {
        return;
    }
    // Page and speed are read before StopMovement clears the velocity. A short flick at 700 units
    // a second on page 2 asks for page 3, and GoToPage clamps that on the last page.
    int page = NearestPage();
    if (page == _page && std::abs(Velocity()) > FlickSpeed) {
        page += Velocity() > 0 ? 1 : -1;
    }
    StopMovement();
    ScrollArea::OnDragEnd(event);
    GoToPage(page);
}

// A step is ignored until the current page is also the nearest, so steps made during a glide do
// not pile up.
bool Carousel::OnWheel(float steps) {
    // One page at a time, however fast the wheel spins.
    if (DragsAlong(Horizontal) && NearestPage() == _page) {
        GoToPage(_page + (steps < 0 ? 1 : -1));
    }
    return true;
}

void Carousel::Coast(float seconds) {
    const float target = OffsetOfPage(_page);
    if (Offset() != target) {
        // The gap shrinks at the same pace at any frame rate: 100 units become about 82 after 1/60
        // s.
        const float remaining = (Offset() - target) * std::exp(-SnapRate * seconds);
        MoveTo(std::abs(remaining) < RestDistance ? target : target + remaining);
    }
}

void Carousel::OnLayout(Axis axis) {
    const Node* first = Card(0);
    if (axis != Horizontal || !first) {
        return;
    }
    // Margins that let the outermost cards reach the middle.
    const Node* last = Card(PageCount() - 1);
    // A first card 600 wide in a view of 1000 gets 200 before it, which centres it at offset 0.
    const Insets margins((Width() - first->Width()) / 2, 0, (Width() - last->Width()) / 2, 0);
    auto& row = Content().Get<LineLayout>();
    if (row.Options().Padding != margins) {
        row.SetPadding(margins);
    }
}

Node* Carousel::Card(int page) const {
    for (engine::Node* child : Content().Children()) {
        auto* card = dynamic_cast<Node*>(child);
        // The && skips page-- for hidden or layout-ignoring children, so they take no page number.
        if (card && card->IsActive() && !card->IgnoresLayout() && page-- == 0) {
            return card;
        }
    }
    return nullptr;
}

float Carousel::OffsetOfPage(int page) const {
    const Node* card = Card(page);
    return card ? card->LocalPosition().x + card->LocalRect().Center().x - Width() / 2 : 0;
}

int Carousel::NearestPage() const {
    const auto distanceTo = [this](int page) { return std::abs(OffsetOfPage(page) - Offset()); };
    int nearest = 0;
    for (int page = 1; Card(page); ++page) {
        // On a tie the lower page stays.
        nearest = distanceTo(page) < distanceTo(nearest) ? page : nearest;
    }
    return nearest;
}

Carousel& AddCarousel(engine::Node& parent, std::string_view name, float gap) {
    auto& carousel = parent.AddChild<Carousel>(std::string(name));
    carousel.Configure({.Along = Horizontal});
    carousel.Content().AsRow({.Gap = gap});
    return carousel;
}

} // namespace engine::ui
