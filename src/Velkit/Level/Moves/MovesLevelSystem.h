#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelDataSystem.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/BaseLevelRemoteData.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/BaseLevelViewsData.h"
#include "Velkit/Level/LevelModeData.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Level/LevelTable.h"
#include "Velkit/Level/LevelType.h"
#include "Velkit/Level/Moves/MovesLevelCalculationSystem.h"

#include <memory>
#include <vector>

namespace velkit {

/// From the level numbered `LevelId` on, a level has `Buffer` moves more than its record gives.
struct LevelMovesBufferData {
    int LevelId = 0;
    int Buffer = 0;

    RECORD_FIELDS(LevelId, Buffer);
};

/// The moves mode's settings.
struct MovesLevelRemoteData : BaseLevelRemoteData {
    std::vector<LevelMovesBufferData> LevelMoveBuffersData;

    int GetMoveBuffer(int level) const { return RowForLevel(LevelMoveBuffersData, level).Buffer; }
    void Validate() const {
        BaseLevelRemoteData::Validate();
        Require(!LevelMoveBuffersData.empty(), "LevelMoveBuffersData is empty");
    }

    RECORD_FIELDS_WITH_BASE(BaseLevelRemoteData, LevelMoveBuffersData);
};

/// A level of the moves mode. Its `LevelMoves` includes the buffer.
struct MovesLevelInfo : BaseLevelInfo {
    int LevelMovesBuffer = 0;
    int RemainingMoves = 0;

    Json Describe() const override { return ToJson(*this); }

    RECORD_FIELDS_WITH_BASE(BaseLevelInfo, LevelMovesBuffer, RemainingMoves);
};

/// The mode in which a level has a budget of moves.
class MovesLevelSystem : public BaseLevelSystem {
public:
    MovesLevelCalculationSystem& MovesSystem() { return _moves; }
    /// Notes the moves that are left in the level's records, for analytics.
    void UpdateMoves();

    velkit::LevelType LevelType() const override { return LevelType::Moves; }
    BaseLevelViewsData ViewsData() const override;
    BaseLevelModeData& GetLevelModeData() override { return _modeData; }

    void Uninitialize() override;
    void LevelStart() override;
    void LevelComplete() override;

private:
    std::unique_ptr<BaseLevelDataSystem> MakeDataSystem(const CatalogueConfig& catalogue) override;

    LevelModeData<MovesLevelRemoteData> _modeData{"MovesLevelModeData", " MOVE LEVEL SYSTEM"};
    MovesLevelCalculationSystem _moves{*this};
};

} // namespace velkit
