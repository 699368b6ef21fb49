// What the arrows controller does for the zap power-up: picking arrows, claiming them and burning them.

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/arrows/kinds/ZapArrow.h"
#include "puzzle/board/Collections.h"
#include "puzzle/contracts/IArrowGridHandler.h"
#include "puzzle/play/ArrowsController.h"

namespace puzzle {
namespace {

constexpr float SparkFadeSeconds = 0.2f;

} // namespace

std::vector<int> ArrowsController::PickArrowIds(int count, const std::function<bool(BaseArrow&)>& isEligible) const {
    std::vector<int> ids;
    for (const auto& [id, arrow] : _arrowsDict) {
        if (isEligible(*arrow)) {
            ids.push_back(id);
        }
    }
    // Clamped to what there is: asking for 5 with 3 eligible ids gives 3, and a negative count
    // gives none. The ids are those of bodies, so an arrow of two bodies is listed twice.
    return collections::GetRandomItems(ids, Clamp(count, 0, static_cast<int>(ids.size())));
}

std::vector<int> ArrowsController::GetAshArrowIds(int ashArrowsCount) {
    return PickArrowIds(ashArrowsCount, [](BaseArrow& arrow) { return arrow.CanConvertToAshes(); });
}

std::vector<int> ArrowsController::GetArrowsIdsForBehaviour(ArrowBehaviour type, int count) {
    return PickArrowIds(count, [type](BaseArrow& arrow) { return arrow.CanApplyBehaviour(type); });
}

Vec3 ArrowsController::GetArrowStrikePosition(int arrowId) {
    BaseArrow* arrow = GetBaseArrow(arrowId);
    // An id that is not on the board gives a default vector, so callers cannot tell it from a real
    // position by the result alone.
    return arrow ? arrow->GetParticleStrikePosition(arrowId) : Vec3{};
}

Vec3 ArrowsController::GetArrowTailPosition(int arrowId) {
    BaseArrow* arrow = GetBaseArrow(arrowId);
    return arrow ? arrow->GetArrowTailPosition(arrowId) : Vec3{};
}

void ArrowsController::AddZapBehaviourToArrow(int arrowId) {
    BaseArrow* arrow = GetBaseArrow(arrowId);
    // A new body in the middle of a move would never report that move's end.
    if (!arrow || IsStepped(*arrow)) {
        return;
    }
    ZapArrow* existing = arrow->FindBehaviour<ZapArrow>();
    // A behaviour already there is used again, so a repeated zap sets it up afresh instead of
    // adding a second one.
    ZapArrow& zap = existing ? *existing : arrow->AddBehaviour<ZapArrow>();
    arrow->SetBehaviourType(ArrowBehaviour::Zap);
    zap.Initialize(*this, arrow->GetParticleStrikePosition(arrowId));
    arrow->SwitchArrowType(*_arrowPool, ArrowType::ThreeD);
}

void ArrowsController::ForceRemoveFromGrid(int arrowId) {
    BaseArrow* arrow = GetBaseArrow(arrowId);
    if (!arrow) {
        return;
    }
    // Keeps RunAutoExitPass from sending off an arrow whose tiles are being freed. The arrow
    // itself stays in the map here; only the grid lets go of it, body by body.
    arrow->IsInteractable = false;
    for (const int id : arrow->GetArrowIds()) {
        _arrowGridHandler->ForceRemoveFromGrid(id, arrow->GetHeadPosition(id), arrow->GetArrowDirection(id));
    }
    ActiveGridPaths(false);
}

void ArrowsController::ConvertArrowToAsh(int arrowId) {
    if (BaseArrow* arrow = GetBaseArrow(arrowId)) {
        // Bound to the level's scope, so that an effect outlasting the level does not update the
        // next one's grid.
        arrow->EraseWithParticleEffect(Bind(_level, [this] { OnArrowErased(); }));
    }
}

void ArrowsController::OnArrowErased() {
    // The grid is brought up to date first, so that the scheduled pass finds the paths that the
    // erased arrow has opened.
    _arrowGridHandler->UpdateGridOnArrowErased();
    ScheduleAutoExit();
}

ParticleSystem& ArrowsController::GetSparkParticle() {
    return _sparkParticlesPool->Get();
}

void ArrowsController::ReturnSparkParticle(ParticleSystem& sparkParticle) {
    sparkParticle.Stop();
    // The spark goes back to the pool after 0.2 seconds and not at once, so that it is not handed
    // out again while its last particles fade.
    tween::DelayedCall(_level, SparkFadeSeconds,
                       [this, spark = Ref(sparkParticle)] { _sparkParticlesPool->Add(*spark); });
}

} // namespace puzzle
