#pragma once

#include "Velkit/Extensions/RectTransformExtensions.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedLevelButtonView.h"

namespace velkit {

struct BasicSagaGatedMetaScrollerConfig {
    /// Units above the view for which cells are kept.
    float LookAheadBefore = 0;
    /// Bottom room taken away for each level of the zone below the newest, up to `LevelsToPadd` of them.
    int BottomPaddingOffset = 0;
    int LevelsToPadd = 0;

    RECORD_FIELDS(LookAheadBefore, BottomPaddingOffset, LevelsToPadd);
};

/// Feeds the basic gated map's list, the highest level first, and finds its way about it.
class BasicSagaGatedMetaScroller : public Component, public ui::ListSource {
public:
    static constexpr float CellOffset = 0.5f;

    BasicSagaGatedMetaScroller(ui::RecyclingList& scroller, ui::Node& cellRect,
                               const BaseSagaMetaViewConfigs& scrolling)
        : _myScroller(scroller), _sagaMenuItemRect(cellRect), _scrolling(scrolling) {}

    void Initialize(ISagaMapScrollView& scrollerView);
    /// Each row goes on top of those added before.
    void AddCellData(const BasicSagaGatedLevelButtonViewData& data) { _data.insert(_data.begin(), {data, false}); }
    /// A row of scenery, which lets the lowest levels scroll up to the focus line during an animation.
    void AddFillerData(const BasicSagaGatedLevelButtonViewData& data) { _data.insert(_data.begin(), {data, true}); }
    void ClearData() { _data.clear(); }
    /// The list stays where it is.
    void ReloadData() { _myScroller.ReloadData(); }
    void SetBottomPadding(int maxUnlockedLevel, int currentZoneStartLevel);

    int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(int /*dataIndex*/) override { return RectTransformExtensions::GetHeight(*_sagaMenuItemRect); }
    ui::ListCell& GetCellView(ui::RecyclingList& list, int dataIndex) override;

    /// The row of a level, not the gate's; -1 when it is not listed.
    int GetDataIndex(int level) const;
    /// The row at that distance below the view's top.
    int GetCellViewIndexAtPosition(float offset) const;
    int LevelAt(int dataIndex) const { return _data.at(dataIndex).Data.ButtonData.Level; }
    // Null for a cell that is out of view.
    BasicSagaGatedLevelButtonView* GetCellViewAtLevel(int level) const;
    BasicSagaGatedLevelButtonView* GetCellViewAtDataIndex(int dataIndex) const;
    BaseSagaGateView* GetGateView() const;
    std::vector<BasicSagaGatedLevelButtonView*> ActiveCellViews() const;

    // These bring the level after `level` to the focus line, and never one below the second.
    void SnapToLevel(int level) { Jump(IndexAfter(level), false); }
    Future<> SmoothScrollToLevel(int level) { return Jump(IndexAfter(level), true); }
    void SnapToGate() { Jump(GateIndex(), false); }
    Future<> SmoothScrollToGate() { return Jump(GateIndex(), true); }

private:
    struct Row {
        BasicSagaGatedLevelButtonViewData Data;
        bool IsFiller = false;
    };

    int IndexAfter(int level) const;
    int GateIndex() const;
    Future<> Jump(int dataIndex, bool isSmooth);

    ui::RecyclingList& _myScroller;
    Ref<ui::Node> _sagaMenuItemRect;
    const BaseSagaMetaViewConfigs& _scrolling;
    BasicSagaGatedMetaScrollerConfig _config =
        LoadConfig<BasicSagaGatedMetaScrollerConfig>("BasicSagaGatedMetaScroller");
    Ref<ISagaMapScrollView> _scrollerView;
    std::vector<Row> _data;
    float _defaultPadding = 0;
};

} // namespace velkit
