#pragma once

#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedLevelButtonView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "support/HomeTest.h"

namespace velkit {

/// The whole game at home under another meta than the star-gated saga.
class MetaVariantTest : public HomeTest {
protected:
    /// Arrives under that meta with the first levels won, three stars each.
    void ArriveIn(std::string_view meta, int levelsWon) {
        Game.Configure("MetaSystem", fmt::format(R"({{"Meta": "{}"}})", meta));
        ArriveWith(std::vector(levelsWon, 3));
    }

    /// The number of the level that is raised on a basic saga's map; 0 for none. It fails the test if there are two.
    static int RaisedBasicLevel() {
        int raised = 0;
        for (const auto* cell : Node::Root().FindAllInChildren<BasicSagaGatedLevelButtonView>()) {
            const BasicSagaLevelButtonView& view = cell->LevelView();
            if (cell->IsActiveAndEnabled() && view.IsActiveAndEnabled() && view.IsScaledUp()) {
                EXPECT_EQ(std::exchange(raised, cell->Level() + 1), 0);
            }
        }
        return raised;
    }

    /// Waits until the queue has run out, the play button and the bar answer and the map rests; the map has then given
    /// back input.
    void UntilBasicSettled() {
        Game.Until(
            [this] {
                return RaisedBasicLevel() > 0 && Game.CanTap("Play") && Game.CanTap("Market") && QueueIsAtRest();
            },
            "a usable home, its queue run out");
        UntilMapRests();
    }
};

} // namespace velkit
