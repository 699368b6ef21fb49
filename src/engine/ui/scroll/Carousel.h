#pragma once

#include "engine/ui/scroll/ScrollArea.h"

namespace engine::ui {

/// A row of cards that comes to rest with one of them in the middle. The cards are the shown
/// children of Content(), each with a size of its own.
class Carousel : public Placeable<Carousel, ScrollArea> {
public:
    /// With the page now in the middle and the one that was there before.
    Signal<int, int> OnPageCentred;

    /// Starts over with the cards now in the content, and announces the first one.
    void Initialize();

    int PageCount() const;
    int CurrentPage() const { return _page; }
    /// Glides there.
    void GoToPage(int page);

    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float steps) override;

protected:
    void Coast(float seconds) override;
    void OnLayout(Axis axis) override;

private:
    Node* Card(int page) const;
    float OffsetOfPage(int page) const;
    int NearestPage() const;

    int _page = 0;
};

Carousel& AddCarousel(engine::Node& parent, std::string_view name, float gap = 32);

} // namespace engine::ui
