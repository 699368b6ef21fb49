/*
 * Replaces the booster system with one that records what the board hands over and plays no
 * animation. A test arms a booster, the board passes its application data to ApplyBooster, and the
 * test then calls the kept callbacks when it wants the next step to happen. The counters tell how
 * often a booster was used or declined. The sets start empty, so a booster is locked and not owned
 * until a test adds it.
 */
#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "puzzle/Puzzle.h"

#include <set>

/// Stands in for the booster system, so that a test decides when each step of an animation reaches the board.
class ScriptedBoosters : public velkit::IBoosterSystem {
public:
    using BoosterType = velkit::BoosterType;

    void ApplyBooster(BoosterType type, const velkit::BoosterApplicationData& data) override {
        ++Used;
        // Applying uses the booster up, so the board sees none active while its steps are still to
        // come.
        Armed = BoosterType::None;
        // All four are tried, and the type of the data decides which one takes it; the others keep
        // what they held.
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

    // The board asks none of these.
    std::vector<BoosterType> Boosters() const override { return {}; }
    velkit::BaseBooster& GetBooster(BoosterType) const override { throw engine::ArgumentError("No real boosters"); }
    int GetCurrentBoosterAmount(BoosterType) const override { return 0; }
    bool CanPurchaseFromRv(BoosterType) const override { return false; }
    bool CanPurchaseFromCoins(BoosterType) const override { return false; }
    void AddInInventory(BoosterType, int, velkit::GameItemSource) override {}
    bool DisablesOtherBoosters() const override { return false; }
    void BoosterApplicationViewClosed() override {}
    bool CanShowTutorial(BoosterType) const override { return false; }
    velkit::BaseBooster* CheckForBoostersTutorial() const override { return nullptr; }
    void CheckForBoosterCTA(int) override {}
    // Runs the callback at once, so a caller waiting for the screen to close carries on.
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
            // Copied, because the data is passed by reference and the test calls its callbacks
            // after ApplyBooster has returned.
            kept = *match;
        }
    }
};
