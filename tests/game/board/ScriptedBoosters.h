#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/BoostersSystem.h"
#include "puzzle/Puzzle.h"

#include <set>

/// Stands in for the booster system, so that a test decides when each step of an animation reaches the board.
class ScriptedBoosters : public velkit::BoostersSystem {
public:
    using BoosterType = velkit::BoosterType;

    void ApplyBooster(BoosterType type, const velkit::BoosterApplicationData& data) override {
        ++Used;
        Armed = BoosterType::None;
        Keep(data, Eraser);
        Keep(data, Hint);
        Keep(data, Wand);
        Keep(data, GridScale);
    }

    void DeclineActiveBooster() override {
        ++Declined;
        Armed = BoosterType::None;
    }

    BoosterType IsBoosterActive() const override { return Armed; }
    bool IsBoosterUnlocked(BoosterType type) const override { return Unlocked.contains(type); }
    bool IsBoosterInInventory(BoosterType type) const override { return Owned.contains(type); }
    void TryShowBoosterUnlockScreen(engine::Action callback) override { callback(); }

    BoosterType Armed = BoosterType::None;
    std::set<BoosterType> Unlocked;
    std::set<BoosterType> Owned;
    int Used = 0;
    int Declined = 0;
    velkit::EraserApplicationData Eraser;
    velkit::HintApplicationData Hint;
    velkit::WandApplicationData Wand;
    velkit::GridScaleApplicationData GridScale;

private:
    template <class Data> static void Keep(const velkit::BoosterApplicationData& data, Data& kept) {
        if (const auto* match = dynamic_cast<const Data*>(&data)) {
            kept = *match;
        }
    }
};
