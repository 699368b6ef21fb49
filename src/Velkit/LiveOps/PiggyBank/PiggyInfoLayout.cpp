/*
 * Lays out the three steps of the piggy bank's info window and registers the builder under its
 * view name.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyInfoView.h"
#include "Velkit/LiveOps/Views/InfoStepsLayout.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

void BuildInfo(ui::Node& root, BaseLiveOpsInfoViewRefs& refs) {
    refs.LiveOpsSystem = Systems().LiveOpsSystem().Get<PiggyBankSystem>();
    const auto steps =
        widgets::InfoSteps(root, refs, Key::PiggyBank_Name, UIColor::Pink,
                           {"", Key::PiggyBankInfoView_SecondInfoStep, Key::Common_UnlockRewardInfoStep});
    widgets::Stars(*steps[0].Art, 260, true).SetStars(3);
    widgets::Picture(*steps[1].Art, "piggy/piggy_full", 480);
    // The halves mirror each other, 130 to either side of the middle and turned by opposite
    // angles. The coins are added last, to lie in front of both.
    widgets::Picture(*steps[2].Art, "piggy/half_left", 400).At(-130, 10).Turned(20);
    widgets::Picture(*steps[2].Art, "piggy/half_right", 400).At(130, 10).Turned(-20);
    widgets::Picture(*steps[2].Art, "common/coins_3", 320).At(0, -50);
}

const ViewTemplate<PiggyInfoView> Registration{Views::PiggyInfoView, BuildInfo};

} // namespace

} // namespace velkit
