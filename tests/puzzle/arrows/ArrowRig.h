#pragma once

#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/board/GridUtility.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/IArrowHandler.h"
#include "puzzle/contracts/IArrowPool.h"
#include "support/EngineTest.h"

namespace puzzle {

/// Real arrows with no board around them: the test says what lies ahead of each, and reads what they report.
class ArrowRig : public EngineTest, public Object, public IArrowHandler {
protected:
    using Reports = std::vector<std::string>;
    static constexpr int Side = 12;
    /// No move takes this long.
    static constexpr int MostFrames = 600;

    ArrowRig();

    /// A body through these corners, tail first.
    static ArrowLevelData Body(std::vector<Cell> corners, ArrowType type = ArrowType::Simple);
    static ArrowLevelData Kind(ArrowMechanicType mechanic, ArrowLevelData body, int count = 0);
    static ArrowLevelData Linked(ArrowMechanicType mechanic, ArrowLevelData first, ArrowLevelData second);
    static ArrowConfigs& Tuning();
    static Color ColorOf(const BaseArrow& arrow, int body = 0);

    /// Puts an arrow on the board, fully grown, under the next free ids.
    BaseArrow& Spawn(const ArrowLevelData& record);
    void Zap(BaseArrow& arrow);
    void Remove(BaseArrow& arrow);
    /// Runs frames until nothing moves, and says how many that took.
    int Settle();
    Reports TakeReports() { return std::exchange(_reports, {}); }
    /// Whether the report has come, leaving it to be taken.
    bool Reported(std::string_view report) const { return std::ranges::find(_reports, report) != _reports.end(); }
    /// Whether the body under this id is still drawn; a rubbed-out body is hidden as its stroke ends.
    static bool IsDrawn(const BaseArrow& arrow, int arrowId);

    /// Where each blocked body turns back.
    std::map<int, Cell> Blockers;
    std::map<int, ArrowTurnQueue> Bends;
    int SparksOut = 0;
    IArrowPool* Pool = nullptr;

    velkit::StateSubscription<IArrowStateSubscription>& StateSubscription() override { return _listeners; }
    Object& LevelScope() override { return Owner; }
    void ArrowExited(int arrowId, Vec3, ArrowDirection) override { Report("exited {}", arrowId); }
    bool IsPathClear(int arrowId, Vec3, ArrowDirection) override { return !Blockers.contains(arrowId); }
    Vec3 GetHitPosition(Vec3 headPosition, ArrowDirection arrowDirection, int arrowId) override;
    void ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) override;
    void ArrowMovementComplete(int arrowId, bool success) override;
    void WrongMoveStarted(int arrowId) override { Report("star lost {}", arrowId); }
    void WrongMoveCompleted() override { Report("back"); }
    void ArrowMovementObstructed(int arrowId, Vec3, ArrowDirection) override { Report("obstructed {}", arrowId); }
    void ArrowSpawnCompleted(int arrowId) override { --_growing; }
    void LevelFailed(LevelFailReason failReason, int arrowId) override { Report("{} {}", failReason, arrowId); }
    bool AnyArrowLeftOnBoard() override { return !_arrows.empty(); }
    std::vector<Vec3> GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    ArrowTurnQueue GetArrowPathData(int arrowId, Vec3, ArrowDirection) override { return Bends[arrowId]; }
    std::vector<int> GetAllDependentTunnels(Vec3, ArrowDirection) override { return {}; }
    void PlayTunnelBupEffect(const ArrowTurns& turn, Vec3, bool) override { Report("bend {}", turn.TurnIndex); }
    std::vector<int> GetAshArrowIds(int ashArrowsCount) override;
    ParticleSystem& GetSparkParticle() override;
    void ReturnSparkParticle(ParticleSystem& sparkParticle) override;
    std::vector<int> GetArrowsIdsForBehaviour(ArrowBehaviour, int) override { return {}; }
    Vec3 GetArrowStrikePosition(int) override { return {}; }
    void AddZapBehaviourToArrow(int) override {}
    void ForceRemoveFromGrid(int) override {}
    std::vector<int> GetArrowIds(int) override { return {}; }
    Vec3 GetArrowTailPosition(int) override { return {}; }
    void ConvertArrowToAsh(int) override {}
    void WrongMoveDone() override { Report("flash"); }

private:
    template <class... Values> void Report(fmt::format_string<Values...> format, Values&&... values) {
        _reports.push_back(fmt::format(format, std::forward<Values>(values)...));
    }

    velkit::StateSubscription<IArrowStateSubscription> _listeners;
    std::vector<BaseArrow*> _arrows;
    Reports _reports;
    int _nextId = 0;
    int _growing = 0;
};

} // namespace puzzle
