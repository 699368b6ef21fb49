#pragma once

#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/World/MetaWorld.h"
#include "Velkit/Meta/World/WorldMetaSystem.h"
#include "support/LevelLoopTest.h"

namespace velkit {

/// The whole game under the world meta, with cheap worlds: a meadow of six objects (10, 6, 6, 6, 6, 6), a beach of
/// six (5 each) and a special winter hollow of seven (3 each). A step of the hold pays 4.
class WorldTest : public LevelLoopTest {
protected:
    WorldTest();

    /// Launches at home with this much currency, in the world at `world`, with `progress` paid into its object
    /// `object`.
    void Start(int balance, int world = 0, int object = 0, int progress = 0);

    static WorldMetaSystem& Meta() { return *WorldMetaSystem::Active(); }
    static MetaWorld& Shown() { return dynamic_cast<MetaWorld&>(*Meta().GetMetaWorld()); }
    static int Balance() { return Systems().CurrencySystem().GetCurrency(CurrencyType::MetaCurrency); }
    /// The ids of the worlds in the order of play.
    static std::vector<std::string> Order();
    /// One step of the hold, as the upgrade screen takes it.
    static void Step() { Systems().MetaSystem().UpdateMeta(); }
    /// Ends the frame, which stores what has changed, and starts the game again.
    void Relaunch() {
        Game.Step();
        Launch();
    }
    int Saved(std::string_view key) const { return Game.Get(key).AsInt(); }
};

} // namespace velkit
