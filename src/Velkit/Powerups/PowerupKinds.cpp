/*
 * Turns a power-up type into the object that acts for it: MakePowerup picks the class, and callers
 * then use it through BasePowerup. Placing settles the cost, one from stock for an ordinary
 * power-up or a log entry for a streak gift, while applying plays the effect. An override that
 * needs more than the base record casts it, and ignores a record of another kind. The zap alone
 * keeps something between calls, the production object that its first drop creates.
 */
#include "Velkit/Powerups/PowerupKinds.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/Particles/BoardEffects.h"
#include "Velkit/Powerups/ZapArrowPowerupProductionObject.h"
#include "Velkit/Utility/Geometry.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

/// Nothing on an arrow board answers to a rocket.
class RocketPowerup : public BasePowerup {
public:
    using BasePowerup::BasePowerup;

    void PlacePowerupOnBoard(const BasePowerupProductionData&) override { DeductInventory(1); }
    void ApplyPowerup(const BasePowerupProductionData&) override {}
};

class ExtraTimePowerup : public BasePowerup {
public:
    using BasePowerup::BasePowerup;

    void PlacePowerupOnBoard(const BasePowerupProductionData&) override { DeductInventory(1); }

    // Needs both a flight record and a level mode that runs on a timer; in any other level the
    // call does nothing.
    void ApplyPowerup(const BasePowerupProductionData& data) override {
        const auto* flight = dynamic_cast<const ExtraTimePowerupProductionData*>(&data);
        auto* mode = dynamic_cast<BaseTimerLevelSystem*>(&Systems().LevelSystem().LevelMode());
        if (flight && mode) {
            Fly(*flight, mode->TimerSystem());
        }
    }

private:
    void Fly(const ExtraTimePowerupProductionData& flight, ILevelTimer& timer) const {
        // Stops the level's clock before the flight. The completion callback adds the time first
        // and only then lets the clock run, so a timer with 1 second left does not run out in
        // between.
        timer.UpdateTimerState(true);
        Node& clock = BoardEffects::Stage().AddChild("ExtraTime");
        BoardEffects::AddPicture(clock, Settings().PowerupSprite, 2);
        clock.SetPosition(Utility::ConvertUIPositionToWorldPosition(flight.StartPosition));
        tween::Move(clock, Utility::ConvertUIPositionToWorldPosition(flight.EndPos),
                    ExtraTimePowerupProductionData::FlightSeconds)
            .OnComplete([&clock, timer = Ref<ILevelTimer>(timer), seconds = Settings().ExtraTime] {
                clock.Destroy();
                timer->AddExtraTime(seconds);
                timer->UpdateTimerState(false);
            });
    }
};

/// The same power-up as a gift of the streak.
template <class Powerup> class FromStreak : public Powerup {
public:
    using Powerup::Powerup;

    // Overrides placing alone, so the gift costs no stock but is applied just as the base kind is.
    void PlacePowerupOnBoard(const BasePowerupProductionData&) override { this->LogStreakUse(); }
};

using RocketStreakPowerup = FromStreak<RocketPowerup>;
using ExtraTimeStreakPowerup = FromStreak<ExtraTimePowerup>;

/// Acts twice: placed, it charges arrows; applied, a charged arrow burns another.
class ZapArrowStreakPowerup : public BasePowerup {
public:
    using BasePowerup::BasePowerup;

    void PlacePowerupOnBoard(const BasePowerupProductionData& data) override {
        const auto* drop = dynamic_cast<const ZapArrowPowerupProductionData*>(&data);
        if (!drop) {
            return;
        }
        // Created on the first drop and kept, since later ash strikes need the board that the drop
        // brought with it.
        if (!_ppo) {
            _ppo = BoardEffects::Stage().AddChild("Zap").Add<ZapArrowPowerupProductionObject>();
        }
        _ppo->PlayPowerupAnimation(*drop);
        LogStreakUse();
    }

    void ApplyPowerup(const BasePowerupProductionData& data) override {
        // Without an earlier drop there is no board to burn on, so the strike is ignored.
        if (const auto* strike = dynamic_cast<const AshArrowsProductionData*>(&data); strike && _ppo) {
            _ppo->PlayPowerupForAshArrow(*strike);
        }
    }

    void Reset() override {
        BasePowerup::Reset();
        // The member is emptied before the node is destroyed, so a later drop creates a fresh
        // object and a second Reset finds nothing to destroy.
        if (const auto production = std::exchange(_ppo, nullptr)) {
            production->GetNode().Destroy();
        }
    }

private:
    Ref<ZapArrowPowerupProductionObject> _ppo;
};

} // namespace

std::unique_ptr<BasePowerup> MakePowerup(PowerupTypes type, const PowerupSettings& settings) {
    switch (type) {
    case PowerupTypes::ExtraTime:
        return std::make_unique<ExtraTimePowerup>(type, settings);
    case PowerupTypes::Rocket:
        return std::make_unique<RocketPowerup>(type, settings);
    case PowerupTypes::ExtraTimeStreakPlane:
        return std::make_unique<ExtraTimeStreakPowerup>(type, settings);
    case PowerupTypes::RocketStreakPlane:
        return std::make_unique<RocketStreakPowerup>(type, settings);
    case PowerupTypes::ZapArrowStreak:
        return std::make_unique<ZapArrowStreakPowerup>(type, settings);
    // None ends up here too, so no power-up of that type can be made.
    default:
        throw ArgumentError(fmt::format("{} is not a power-up", type));
    }
}

} // namespace velkit
