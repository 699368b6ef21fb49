/*
 * Gives each level a budget of moves and keeps its records in step with the running count. The
 * data system works out the budget when the active level changes, LevelStart hands it to the move
 * counter, and UpdateMoves copies the counter back into the records.
 */
#include "Velkit/Level/Moves/MovesLevelSystem.h"

namespace velkit {

namespace {

class MovesLevelDataSystem : public LevelDataSystemWith<MovesLevelInfo> {
public:
    MovesLevelDataSystem(const CatalogueConfig& catalogue, const MovesLevelRemoteData& settings)
        : LevelDataSystemWith(catalogue, settings), _settings(settings) {}

private:
    void UpdateActiveLevelInfo() override {
        // The base class goes first because the buffer is added to the LevelMoves that it leaves
        // in the record.
        LevelDataSystemWith::UpdateActiveLevelInfo();
        MovesLevelInfo& info = ActiveLevelInfo();
        // The table is keyed by level number, one above the id: id 9 uses the row that covers
        // level 10. With 20 moves in the record and a buffer of 5, LevelMoves and RemainingMoves
        // both become 25.
        info.LevelMovesBuffer = _settings.GetMoveBuffer(info.LevelId);
        info.LevelMoves += info.LevelMovesBuffer;
        info.RemainingMoves = info.LevelMoves;
    }

    const MovesLevelRemoteData& _settings;
};

} // namespace

void MovesLevelSystem::UpdateMoves() {
    auto& data = DataSystemAs<MovesLevelDataSystem>();
    for (MovesLevelInfo* info : {&data.ActiveLevelInfo(), &data.ActiveLevelInfoForView(), &data.CompletedLevelInfo()}) {
        info->RemainingMoves = _moves.GetMoves();
    }
}

BaseLevelViewsData MovesLevelSystem::ViewsData() const {
    return {"MovesLevelView", "BasicLevelCompleteView", "BasicFullScreenLevelCompleteView"};
}

void MovesLevelSystem::Uninitialize() {
    BaseLevelSystem::Uninitialize();
    _moves.Uninitialize();
}

void MovesLevelSystem::LevelStart() {
    BaseLevelSystem::LevelStart();
    _moves.LevelStart(DataSystem().ActiveLevelInfo().LevelMoves);
}

void MovesLevelSystem::LevelComplete() {
    // The records must hold the final count before the base class handles the win.
    UpdateMoves();
    BaseLevelSystem::LevelComplete();
}

std::unique_ptr<BaseLevelDataSystem> MovesLevelSystem::MakeDataSystem(const CatalogueConfig& catalogue) {
    return std::make_unique<MovesLevelDataSystem>(catalogue, _modeData.Data());
}

} // namespace velkit
