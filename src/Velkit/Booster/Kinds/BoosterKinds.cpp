/*
 * Joins each kind of booster to the animation that it plays, and builds the right pair for a given
 * type. A use takes one from stock where it costs anything, marks the booster as executing, and
 * plays the animation, whose callback then completes the execution. The animation object is made
 * on first use and kept for later ones until production is stopped.
 */
#include "Velkit/Booster/Kinds/BoosterKinds.h"

#include "Velkit/Booster/Kinds/EraserProductionObject.h"
#include "Velkit/Booster/Kinds/FreezeTimeProductionObject.h"
#include "Velkit/Booster/Kinds/HintProductionObject.h"
#include "Velkit/Booster/Kinds/MagnetProductionObject.h"
#include "Velkit/Booster/Kinds/PunchProductionObject.h"
#include "Velkit/Booster/Kinds/WandProductionObject.h"
#include "Velkit/Particles/BoardEffects.h"

namespace velkit {
namespace {

/// A booster that plays the animation `Production`, made on first use.
template <class Production> class BoosterWith : public BaseBooster {
public:
    using Data = typename Production::Data;
    using BaseBooster::BaseBooster;

    void ApplyBooster(const BoosterApplicationData& data) override {
        // A record of another kind makes this cast throw `std::bad_cast`, before anything is taken
        // from stock.
        const auto& record = dynamic_cast<const Data&>(data);
        if (IsUsedUpBy(record)) {
            UseFromInventory();
        }
        Execute(record);
    }

    void StopProduction() override {
        BaseBooster::StopProduction();
        // The field is emptied before the node is destroyed, so the next use builds a new
        // animation and does not touch the old one.
        if (const Ref<Production> production = std::exchange(_productionObject, nullptr)) {
            production->GetNode().Destroy();
        }
    }

private:
    // Lets a kind make some of its uses free; by default each use costs one.
    virtual bool IsUsedUpBy(const Data&) const { return true; }

    void Execute(const Data& data) {
        // Must come before the animation starts, because one such as the grid scale's completes
        // inside `PlayBoosterProduction`.
        BeginExecution();
        if (!_productionObject) {
            _productionObject = BoardEffects::Stage().AddChild(NameOf(BoosterType())).template Add<Production>();
        }
        // `AppliedCallback` is copied into the closure, since the animation may end long after the
        // caller's record is gone.
        _productionObject->PlayBoosterProduction(
            data, Bind(*this, [this, applied = data.AppliedCallback] { CompleteExecution(applied); }));
    }

    Ref<Production> _productionObject;
};

using Hint = BoosterWith<HintProductionObject>;
using Wand = BoosterWith<WandProductionObject>;
using Eraser = BoosterWith<EraserProductionObject>;
using FreezeTime = BoosterWith<FreezeTimeProductionObject>;
using Magnet = BoosterWith<MagnetProductionObject>;
using Punch = BoosterWith<PunchProductionObject>;

/// The guides are drawn by the arrows themselves.
class GridScaleProductionObject : public BaseBoosterProductionObject<GridScaleApplicationData> {
public:
    // With nothing to animate, the use is over at once, within the same call.
    void PlayBoosterProduction(const GridScaleApplicationData&, Action onComplete) override { onComplete(); }
};

class GridScale : public BoosterWith<GridScaleProductionObject> {
public:
    using BoosterWith::BoosterWith;

private:
    /// Switching the guides off is free.
    bool IsUsedUpBy(const GridScaleApplicationData& data) const override { return !data.IsBoosterActive; }
};

} // namespace

// Throws for None and for any value without a case, so a new kind needs a case here before the
// config may list it.
std::unique_ptr<BaseBooster> MakeBooster(BoosterType type, const BoosterSettings& settings) {
    switch (type) {
    case BoosterType::Hint:
        return std::make_unique<Hint>(type, settings);
    case BoosterType::Eraser:
        return std::make_unique<Eraser>(type, settings);
    case BoosterType::Wand:
        return std::make_unique<Wand>(type, settings);
    case BoosterType::GridScale:
        return std::make_unique<GridScale>(type, settings);
    case BoosterType::TimeFreeze:
        return std::make_unique<FreezeTime>(type, settings);
    case BoosterType::Magnet:
        return std::make_unique<Magnet>(type, settings);
    case BoosterType::Punch:
        return std::make_unique<Punch>(type, settings);
    default:
        throw ArgumentError(fmt::format("{} is not a booster", type));
    }
}

} // namespace velkit
