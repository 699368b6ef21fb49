#include "Velkit/Meta/Saga/Map/SagaMapFrame.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/MainMenu/MainMenuViewThemeConfigs.h"
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/ui/Canvas.h"

namespace velkit {
namespace {

constexpr float ListHeight = SagaMapFrame::FocusLine / SagaMapFrame::FocusShare;

/// Two plain rectangles: a band along the edge that hides the road, and one in which the road fades away.
ui::Node& AddMist(ui::Node& root, ui::Edge edge, float hidden, float fading) {
    const bool isTop = edge == ui::Edge::Top;
    auto& mist = ui::Box(root, "Mist").Dock(edge, hidden + fading);
    ui::AddImage(mist, {}).Dock(edge, hidden).Blocking();
    const Color clear = colors::White.WithAlpha(0);
    const ui::Gradient fade{isTop ? colors::White : clear, isTop ? clear : colors::White};
    ui::AddImage(mist, {}, {.Gradient = fade}).Dock(isTop ? ui::Edge::Bottom : ui::Edge::Top, fading);
    return mist;
}

/// A patch over the map that takes the touches meant for what lies beneath, but hands a drag or the wheel on to the
/// map, so that a finger landing on it still moves the map.
class DragsThroughToMap final : public ui::Placeable<DragsThroughToMap>, public ui::DragHandler {
public:
    void PassTo(ui::ScrollArea& map) { _map = map; }

    bool DragsAlong(ui::Axis axis) const override { return _map && _map->DragsAlong(axis); }
    bool OnGrab(const ui::PointerEvent& event) override { return _map && _map->OnGrab(event); }
    void OnDragBegin(const ui::PointerEvent& event) override { _map->OnDragBegin(event); }
    void OnDrag(const ui::PointerEvent& event) override { _map->OnDrag(event); }
    void OnDragEnd(const ui::PointerEvent& event) override { _map->OnDragEnd(event); }
    bool OnWheel(float steps) override { return _map && _map->OnWheel(steps); }

private:
    Ref<ui::ScrollArea> _map;
};

void Paint(const ui::Node& mist, Color color) {
    for (Node* band : mist.Children()) {
        static_cast<ui::Image*>(band)->SetTint(color);
    }
}

} // namespace

SagaMapFrame SagaMapFrame::Build(ui::Node& root) {
    auto& list = ui::AddRecyclingList(root, "Map").Stretch();
    list.SetAnchors({0, 0.5f}, {1, 0.5f});
    list.SetOffsets({0, FocusLine - ListHeight}, {0, FocusLine});
    // The zone's first level can be scrolled up into focus; a map may let it rest lower.
    list.SetPadding({0, 400, 0, ListHeight - FocusLine - SagaCellHeight / 2});

    SagaMapFrame frame;
    frame.List = list;
    frame.CellRect = ui::Box(root, "CellRect").Size(ui::Canvas::ReferenceSize.x, SagaCellHeight).Hidden();
    frame.TopMist = AddMist(root, ui::Edge::Top, 340, 260);
    frame.BottomMist = AddMist(root, ui::Edge::Bottom, BottomMistHidden, BottomMistFading);
    auto& back = widgets::RoundButton(root, "CurrentLevel", "icons/chevron_up", UIColor::Blue, 168);
    frame.ScrollBackButton = back.At(Anchor::Bottom, {568, 430}).Hidden().Add<ScrollToCurrentLevelButton>(back);
    return frame;
}

float SagaMapFrame::RestLowestRowAboveFooter(float screenHeight) const {
    const float line = LineAboveFooter(screenHeight, FocusLine);
    ui::Insets padding = List->Padding();
    padding.Bottom = BottomPaddingFor(line);
    List->SetPadding(padding);
    return line;
}

float SagaMapFrame::LineAboveFooter(float screenHeight, float highest) {
    // The focus line is at the middle of the screen.
    return std::max(highest, FocusLine + screenHeight / 2 - LowestRowAboveBottom);
}

float SagaMapFrame::BottomPaddingFor(float line) {
    return ListHeight - line - SagaCellHeight / 2;
}

float SagaMapFrame::ScreenHeight() const {
    const ui::Canvas* canvas = ui::Canvas::Of(*List);
    return canvas ? canvas->RectSize().y : ui::Canvas::ReferenceSize.y;
}

void SagaMapFrame::FitToClearLine() {
    const float lift = FocusLine - ClearLine;
    BottomMist->Dock(ui::Edge::Bottom, BottomMistHidden + lift + BottomMistFading);
    static_cast<ui::Image*>(BottomMist->Children().front())->Dock(ui::Edge::Bottom, BottomMistHidden + lift);
    static_cast<ui::Image*>(TopMist->Children().back())->Blocking();
    RowRest = List->Add<SagaRowRest>(*List);
}

void SagaMapFrame::HideRowsBehindFooter() {
    ui::Node& mist = *BottomMist;
    mist.Dock(ui::Edge::Bottom, FooterMistHidden + FooterMistFading);
    auto& fading = static_cast<ui::Image&>(*mist.Children().back()).Dock(ui::Edge::Top, FooterMistFading);
    // Above the band that takes touches, one that only hides, so that the map can still be dragged from beside the
    // footer; down the road, where the rows are, it takes their touches as well.
    ui::AddImage(mist, {}).Dock(ui::Edge::Bottom, FooterMistHidden);
    ui::AddImage(mist, {}).Size(RoadWidth, FooterMistHidden).At(Anchor::Bottom, {0, 0}, Anchor::Bottom).Blocking();
    // So does the fading band: a row that has all but faded away is not there to be tapped, and its touch area
    // would crowd the streak's info button below it. The map still follows a finger that lands there. The band is
    // drawn by its image alone.
    fading.AddChild<DragsThroughToMap>("Road").Size(RoadWidth, FooterMistFading).Blocking().PassTo(*List);
}

void SagaMapFrame::ApplyTheme(ThemeType theme) const {
    const ThemeData& data = Systems().ThemeSystem().GetThemeProperty(theme);
    Paint(*TopMist, data.Get<MainMenuViewThemeConfigs>().MainMenuBgColor);
    Paint(*BottomMist, data[Role::Horizon]);
}

} // namespace velkit
