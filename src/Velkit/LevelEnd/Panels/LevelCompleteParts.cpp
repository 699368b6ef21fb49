/*
 * Builds the pieces that the level-complete panels have in common and records them in the caller's
 * references. WinStage puts a whole full-screen panel together from the smaller builders, while a
 * popup panel can call those builders directly. The clip helpers then animate the nodes that the
 * builders made, so a clip can be made only after its stage and references are filled.
 */
#include "Velkit/LevelEnd/Panels/LevelCompleteParts.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/LevelEnd/Festive.h"
#include "Velkit/LevelEnd/Rewards/CurrencyRewardViews.h"
#include "Velkit/LevelEnd/Rewards/EventRewardViews.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"
#include "Velkit/MechanicUnlock/MechanicUnlockSystem.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

// Appends to the reward list in call order, so the order of the calls in RewardRow is also the
// display order.
template <class Cell> void AddCell(ui::Node& row, std::string_view name, LevelCompletePanelRefs& refs) {
    auto& cell = ui::Box(row, name);
    refs.Rewards.emplace_back(cell.Add<Cell>(cell));
}

} // namespace

// A slide left running would go on moving the container after the reset, so it is killed first.
// Sideways position belongs to the outer node and height to the inner one, so neither disturbs the
// other. With an offset of 150, the inner node sits at 150 when the bar can show and at 0 when it
// cannot.
void VictoryStage::PlaceRewards(float offset) const {
    tween::Kill(*RewardContainer);
    RewardContainer->SetAnchoredX(0);
    RewardContainerObject->SetAnchoredY(Systems().MechanicUnlockSystem().CanShowProgressView() ? offset : 0);
}

void widgets::WinCounter(ui::Node& root, ui::Node& bar, LevelCompletePanelRefs& refs) {
    refs.CurrencyView = CurrencyCounter(bar, {.OpensMarket = false});
    // Needs the counter from the line above, as that is where the coins fly to.
    refs.RewardAnimationController = RewardAnimator(root, {.Counter = refs.CurrencyView});
}

void widgets::RewardRow(Node& parent, LevelCompletePanelRefs& refs) {
    auto& row = ui::Row(ui::Box(parent, "Rewards").Size(976, 300)).At(0, 0);
    refs.RewardContainerView = row.Add<LevelCompleteRewardContainerView>(row);
    AddCell<CoinsLevelCompleteRewardView>(row, "CoinsReward", refs);
    AddCell<MetaLevelCompleteRewardView>(row, "MetaReward", refs);
    AddCell<PiggyBankLevelCompleteRewardView>(row, "PiggyReward", refs);
    AddCell<BattlePassLevelCompleteRewardView>(row, "PassReward", refs);
}

ui::Node& widgets::ClaimButtons(Node& parent, LevelCompletePanelRefs& refs, Vec2 bonusSize) {
    auto& row = ui::Row(parent, {.Gap = space::Roomy}).Named("ClaimButtons");
    refs.CoinMultiplierButtonRV = VideoButton(row, "Bonus", "", bonusSize);
    refs.CoinMultiplierValue = refs.CoinMultiplierButtonRV->Label;
    // The coin joins the label's own parent and scales with the button: a height of 228 gives 228
    // * 0.44, about 100 units.
    Picture(*refs.CoinMultiplierValue->Parent(), "common/coin", bonusSize.y * 0.44f);
    refs.NextButton = Button(row, "Next", Key::Common_Next);
    refs.ClaimButtons = row;
    return row;
}

VictoryStage widgets::WinStage(ui::Node& root, LevelCompletePanelRefs& refs,
                               const Template<BaseLevelCompletionBadge>& makeBadge) {
    VictoryStage stage;
    VictorySky(root);
    BaseUIViewRefs frame;
    ui::Node& content = FullScreenFrame(root, frame, Behind::Clear);
    stage.Content = content;

    refs.LevelCompleteBadge = makeBadge(content);
    refs.LevelCompleteBadge->Root().At(0, 620);
    stage.Heading = ui::Box(content, "Title").Size(856, 220).At(0, 1096);
    refs.LevelText = Banner(*stage.Heading, {Key::Common_LevelText, {0}});

    // Three nested nodes take one motion apiece: the container slides sideways, the object inside
    // it is raised for the bar, and the plate is scaled by the entry clip.
    stage.RewardContainer = ui::Box(content, "RewardBlock").Size(1080, 520).At(0, -220);
    stage.RewardContainerObject = ui::Box(*stage.RewardContainer).Stretch();
    auto& plate = SkyPlate(*stage.RewardContainerObject).Stretch().AsColumn({.Gap = space::Snug});
    stage.RewardPlate = plate;
    Label(plate, Key::Common_Rewards, {.Ink = ink::QuietOnOverlay});
    RewardRow(plate, refs);

    refs.MechanicUnlockProgressView = MechanicProgress(content);
    refs.MechanicUnlockProgressView->Box().At(0, -540);
    ClaimButtons(content, refs, {560, 228}).At(0, -980);
    // Hangs under the claim row, so it is hidden, shown and scaled together with Next and the ad
    // bonus. The row must therefore exist first.
    refs.HomeButton = IconButton(*refs.ClaimButtons, "Home", "icons/home", UIColor::Blue);
    refs.HomeButton->At(Anchor::Bottom, {0, -space::Wide}, Anchor::Top);

    // Along the window's top edge, as on the other level-end screens, however wide the window.
    stage.TopBar = TopBar(root);
    WinCounter(root, *stage.TopBar, refs);
    ui::Spacer(*stage.TopBar);
    return stage;
}

// Scales from 0 to 1 in 0.3 seconds, overshooting a little before it settles. A start of 0.9 gives
// full size at 1.2.
Clip& widgets::PopIn(Clip& clip, Node& node, float start) {
    return clip.Scale(node, {{start, 0}, {start + 0.3f, 1, Ease::OutBack}});
}

// The heading pops at 0 to 0.3 seconds, the plate at 0.9 to 1.2 and the buttons at 1.3 to 1.6.
// PopIn returns a reference to the local clip, but this function returns by value, so the caller
// gets its own clip.
Clip widgets::RewardsEntry(const VictoryStage& stage, const LevelCompletePanelRefs& refs) {
    Clip clip;
    PopIn(clip, *stage.Heading, 0);
    PopIn(clip, *stage.RewardPlate, 0.9f);
    return PopIn(clip, *refs.ClaimButtons, 1.3f);
}

} // namespace velkit
