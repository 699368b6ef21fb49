#pragma once

#include "Velkit/Extensions/RectTransformExtensions.h"
#include "Velkit/Meta/Saga/Map/SagaLevelButtonView.h"
#include "Velkit/Meta/Saga/Map/SagaMapFrame.h"

namespace velkit {

/// Feeds the map's list with cells, the highest level first, and finds its way about them.
class SagaMetaScrollerController : public Component, public ui::ListSource {
public:
    SagaMetaScrollerController(ui::RecyclingList& scroller, ui::Node& cellRect, SagaGatedMeta& meta)
        : _myScroller(scroller), _sagaMenuItemRect(cellRect), _meta(meta) {}

    void Initialize(ISagaMapScrollView& scrollerView);
    /// `cells` run from the zone's first level upwards. The list stays where it is.
    void ReloadData(const std::vector<SagaGatedLevelButtonViewData>& cells);

    int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(int /*dataIndex*/) override { return RectTransformExtensions::GetHeight(*_sagaMenuItemRect); }
    ui::ListCell& GetCellView(ui::RecyclingList& list, int dataIndex) override;

    // These bring the level after `level` into focus, and never one below the second.
    void SnapToLevel(int level) { Snap(IndexAfter(level)); }
    Future<> SmoothScrollToLevel(int level) { return Scroll(IndexAfter(level), SagaMapFrame::FocusShare); }
    /// The same, to a line of the view, as a share of its height.
    Future<> SmoothScrollToLevel(int level, float viewShare) { return Scroll(IndexAfter(level), viewShare); }
    void SnapToGate() { Snap(GateIndex()); }
    Future<> SmoothScrollToGate() { return Scroll(GateIndex(), SagaMapFrame::FocusShare); }
    float ScrollDuration() const { return _configs.ScrollDuration; }

    /// -1 for a level that is not listed.
    int GetDataIndex(int level) const;
    /// The level of the cell that lies this far below the top of the view.
    int GetLevelAtPosition(float offset) const;
    // Null for a cell that is out of view.
    SagaLevelButtonView* GetCellViewAtLevel(int level) const { return GetCellViewAtDataIndex(GetDataIndex(level)); }
    SagaLevelButtonView* GetCellViewAtDataIndex(int dataIndex) const;
    SagaGateView* GetGateView() const;
    std::vector<SagaLevelButtonView*> ActiveCellViews() const;

private:
    int IndexAfter(int level) const { return GetDataIndex(std::max(level, 0) + 1); }
    int GateIndex() const;
    void Snap(int dataIndex);
    Future<> Scroll(int dataIndex, float viewShare);

    ui::RecyclingList& _myScroller;
    Ref<ui::Node> _sagaMenuItemRect;
    SagaGatedMeta& _meta;
    BaseSagaMetaViewConfigs _configs = LoadConfig<BaseSagaMetaViewConfigs>("SagaMapScrollView");
    Ref<ISagaMapScrollView> _scrollerView;
    std::vector<SagaGatedLevelButtonViewData> _data;
};

} // namespace velkit
