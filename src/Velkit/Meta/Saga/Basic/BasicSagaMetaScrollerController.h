#pragma once

#include "Velkit/Meta/Saga/Basic/BasicSagaData.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace velkit {

class BasicSagaGatedLevelButtonView;

struct BasicSagaMetaScrollerConfig {
    /// The line of a row that a jump brings to the view's line: 0 its top, 1 its bottom.
    float CellOffset = 0;
    /// Units above the view for which cells are kept.
    float LookAheadBefore = 0;

    RECORD_FIELDS(CellOffset, LookAheadBefore);
};

/// Feeds the basic saga's column, the highest level at the top. Its jumps go to rows, not to levels.
class BasicSagaMetaScrollerController : public Component, public ui::ListSource {
public:
    BasicSagaMetaScrollerController(ui::RecyclingList& scroller, ui::Node& cellRect)
        : _sagaScroller(scroller), _sagaMenuItemRect(cellRect) {}

    void Initialize();
    /// Each row goes on top of those added before.
    void AddCellData(const BasicSagaLevelButtonViewData& data) { _data.insert(_data.begin(), data); }
    /// A row of scenery, which goes below the levels as long as it is added before them.
    void AddFillerData(const BasicSagaLevelButtonViewData& data);
    void ClearData();
    /// The list stays where it is.
    void ReloadData() { _sagaScroller.ReloadData(); }

    int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(int dataIndex) override;
    ui::ListCell& GetCellView(ui::RecyclingList& list, int dataIndex) override;

    /// Null when the level is not listed or out of view.
    BasicSagaGatedLevelButtonView* GetCellViewAtLevel(int level) const;
    BasicSagaGatedLevelButtonView* GetCellViewAtDataIndex(int dataIndex) const;
    int GetCellViewIndexAtPosition(float offset) const;
    std::vector<BasicSagaGatedLevelButtonView*> ActiveCellViews() const;

    /// The line of a row that its jumps bring to the view's line.
    float CellOffset() const { return _config.CellOffset; }
    void SnapToLevel(int row, float scrollerOffset);
    Future<> SmoothScrollToLevel(int row, Ease ease, float duration, float scrollerOffset);

private:
    ui::RecyclingList& _sagaScroller;
    Ref<ui::Node> _sagaMenuItemRect;
    BasicSagaMetaScrollerConfig _config = LoadConfig<BasicSagaMetaScrollerConfig>("BasicSagaMetaScroller");
    std::vector<BasicSagaLevelButtonViewData> _data;
    /// The rows at the bottom that show no level.
    int _fillerRows = 0;
};

} // namespace velkit
