/*
 * Builds the rules popup as three illustrated steps: faces on a float, stars for beating levels,
 * and the prize. The shared InfoSteps widget supplies the frame and an art node per step, which is
 * then decorated here.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyCharacter.h"
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyUserAvatar.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/LiveOps/PoolParty/Popups/PoolPartyInfoView.h"
#include "Velkit/LiveOps/Views/InfoStepsLayout.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

void BuildInfo(ui::Node& root, BaseLiveOpsInfoViewRefs& refs) {
    auto& race = Systems().LiveOpsSystem().Get<PoolPartySystem>();
    refs.LiveOpsSystem = race;
    // The three texts and the art indices 0 to 2 below belong together, so a change in the number
    // of steps must touch both. The beat text is read once, when the view is built.
    const auto steps = widgets::InfoSteps(root, refs, Key::PoolParty_Name, UIColor::Blue,
                                          {"", race.PoolPartyTextsData().BeatText, Key::PoolPartyInfoView_Description});

    ui::AddImage(*steps[0].Art, "poolparty/float_amber").Size(560, 304).At(0, -80);
    // Ordered from the highest place to the lowest, so the face at y -20 is created last.
    for (const Vec2& place : {Vec2(0, 110), Vec2(-140, 20), Vec2(140, 20), Vec2(0, -20)}) {
        PoolPartyUserAvatar::Create(*steps[0].Art, place, 176).ForceUpdateSticker(RandomAvatar(), false);
    }
    ui::AddImage(*steps[1].Art, "poolparty/float_purple").Size(560, 304).At(0, -80);
    widgets::Stars(*steps[1].Art, 240, true).At(0, 50).SetStars(3);
    widgets::PoolPrize(*steps[2].Art).Scaled(0.8f);
}

const ViewTemplate<PoolPartyInfoView> Registration{Views::PoolPartyInfoView, BuildInfo};

} // namespace

} // namespace velkit
