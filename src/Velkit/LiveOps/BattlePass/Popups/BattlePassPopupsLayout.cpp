/*
 * Builds the node trees of the season's small popups and hands the changing parts to their views
 * through the refs. A ref that a view writes to in Show has to be set here first. Texts and
 * pictures that depend on the season are left empty or given a stand-by, and the view replaces
 * them when it shows. The templates at the end tie each view's key to its class and its build
 * function.
 */
#include "Velkit/LiveOps/BattlePass/Popups/BattlePassIAPCardView.h"
#include "Velkit/LiveOps/BattlePass/Popups/BattlePassPopups.h"
#include "Velkit/LiveOps/BattlePass/Popups/BattlePassPurchaseView.h"
#include "Velkit/LiveOps/Views/InfoStepsLayout.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr Color Daylight = colors::White.WithAlpha(0.6f);

/// The season's landscape, with `emblem` shown off in its middle. Returns the landscape and the emblem.
std::pair<Ref<ui::Image>, Ref<ui::Image>> Postcard(ui::Node& body, Sprite emblem, float emblemSize) {
    // Made without a sprite; the join and finish views set the season's scene in Show.
    auto& scene = ui::AddImage(body, {}).Size(1040, 560);
    return {scene, widgets::Showcase(ui::Box(scene, "Emblem").At(0, 16), emblem, emblemSize, Daylight)};
}

AdaptiveText& TimerUnder(ui::Node& scene) {
    AdaptiveText& time = widgets::TimerChip(scene);
    // TimerChip returns the text, not the chip around it. The search finds the panel that holds
    // the text, so the whole chip is moved and not just its words.
    ui::NearestNode<ui::Panel>(time)->At(Anchor::Bottom, {0, 16}, Anchor::Center);
    return time;
}

void BuildJoin(ui::Node& root, BattlePassJoinViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::BattlePass_Name, {.Color = UIColor::Purple, .Gap = 72});
    // Both refs are kept, since the view swaps the scene and the collectable, and the key is only
    // a first picture. The other popups take just the scene and leave the emblem as built.
    std::tie(refs.BackgroundImage, refs.Collectable) = Postcard(body, "common/key", 320);
    refs.TimerText = TimerUnder(*refs.BackgroundImage);
    refs.JoinInfoText = widgets::Paragraph(body, "", ink::Plain);
    refs.JoinButton = widgets::Button(body, "Join", Key::Common_Join);
    refs.LiveOpsSystem = TheBattlePass();
}

/// One thing that the pass brings. Returns the box for its picture.
ui::Node& AddPerk(ui::Node& list, const TextData& text) {
    auto& row = ui::Row(list, {.Gap = space::Snug}).FillWidth().Tall(168);
    // The picture box is a square as tall as the row, and the label takes the width that is left.
    // Callers may fill the box up to 168, as the profile reward does, or stay below it, as the
    // heart does with 144.
    auto& picture = ui::Box(row, "Picture").Size(168);
    widgets::Label(row, text, {.Size = 58, .Align = TextAlign::Left, .Wrap = true}).FillWidth();
    return picture;
}

void BuildPurchase(ui::Node& root, BattlePassPurchaseViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::BattlePass_Name, {.Color = UIColor::Purple});
    refs.BackgroundImage = Postcard(body, "battlepass/pass", 400).first;
    refs.TimerText = TimerUnder(*refs.BackgroundImage);
    widgets::Paragraph(body, Key::BattlePassPurchaseView_Description, ink::Plain);

    auto& perks = widgets::Inset(body, {space::Tight, {space::Roomy, space::Snug}});
    widgets::Picture(AddPerk(perks, Key::BattlePassPurchaseView_RewardsDescription), "common/chest_purple_open", 160);
    widgets::Picture(AddPerk(perks, Key::BattlePassPurchaseView_LivesDescription), "common/heart", 144);
    auto& portrait = AddPerk(perks, Key::BattlePassPurchaseView_ProfileDescription);
    // The search starts at the portrait's parent, the row, so this ref covers the picture and its
    // text together.
    refs.ProfileReward = ui::NearestNode<ui::Node>(*portrait.Parent());
    refs.ProfileImg = widgets::RewardItem(portrait, 168);
    refs.ProfileImg->Root().Amount->Hidden();

    refs.IAPView =
        Instantiate<BattlePassBuyView, ui::Node>(body, "BuyCard", [&](ui::Node& node, BattlePassBuyView& card) {
            // The node gets the button's own size, so the buy view is nothing more than its
            // button. Using BattlePassBuyView brings its check of the season to this popup as
            // well.
            refs.IAPButton =
                widgets::AddBuyButton(card, node.Size(widgets::buttonsize::Large), widgets::buttonsize::Large);
        });
}

void BuildInfo(ui::Node& root, BattlePassInfoViewRefs& refs) {
    // The second text stays empty because it names the season's collectable, which the view writes
    // through CollectText.
    const auto steps = widgets::InfoSteps(root, refs, Key::BattlePass_Name, UIColor::Purple,
                                          {Key::Common_BeatLevelInfoStep, "", Key::Common_UnlockRewardInfoStep});
    widgets::Stars(*steps[0].Art, 240, true);
    refs.CollectibleIcon = widgets::Picture(*steps[1].Art, {}, 400);
    refs.CollectText = steps[1].Text;
    // The chest is shifted one way and the pass the other, so that both can be seen in one
    // picture.
    widgets::Picture(*steps[2].Art, "common/chest_purple_open", 400).At(-32, 16);
    widgets::Picture(*steps[2].Art, "battlepass/pass", 260).At(170, -110);
    refs.LiveOpsSystem = TheBattlePass();
}

void BuildFinish(ui::Node& root, BattlePassFinishViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::BattlePass_Name, {.Color = UIColor::Purple, .Gap = 72});
    refs.BackgroundImage = Postcard(body, "battlepass/pass", 400).first;
    // Reuses the chip for a fixed word. No timer ref is set from it, so this text does not count
    // down.
    TimerUnder(*refs.BackgroundImage).SetKey(Key::Common_Finished);
    widgets::Paragraph(body, Key::BattlePassFinishView_Description, ink::Plain);
    refs.ContinueButton = widgets::Button(body, "Continue", Key::Common_Continue);
}

void BuildClaimBank(ui::Node& root, BattlePassClaimBankViewRefs& refs) {
    auto& column = ui::Column(widgets::FullScreenFrame(root, refs), {.Gap = 128}).Stretch(space::Margin);
    widgets::Headline(column, Key::BonusBank_Name, UIColor::Purple);
    widgets::Showcase(column, "battlepass/bank", 760);
    auto& amount = ui::Row(column, {.Gap = space::Snug});
    widgets::Picture(amount, "common/coin", 184);
    // Empty until Show writes the balance into it.
    refs.BankBalanceText = widgets::Label(amount, "", {.Size = 168, .Ink = ink::White});
    // The claim button is the screen's CloseButton, so a single tap both pays the bank and closes
    // the screen.
    refs.CloseButton = widgets::Button(column, "Claim", Key::Common_Claim);
}

void BuildClaimRewards(ui::Node& root, BattlePassClaimRewardsViewRefs& refs) {
    auto& column = ui::Column(widgets::FullScreenFrame(root, refs), {.Gap = 80}).Stretch(space::Margin);
    refs.TitleText = widgets::Headline(column, Key::BattlePass_Name, UIColor::Purple);
    widgets::Showcase(column, "common/chest_purple_open", 600);
    widgets::Paragraph(column, Key::BattlePassClaimRewardsView_Subheading, ink::White, 76);
    // Four cells and three gaps make 4 * 288 + 3 * 24 = 1224 units across. Six rewards need two
    // rows, which are 2 * 304 + 32 = 640 units tall.
    refs.RewardsContainer = ui::Grid(column, {.Columns = 4, .Cell = {288, 304}, .Gap = {24, 32}}).FillWidth();
    // Makes one reward item in the grid it is given. At 256 it leaves 32 units of the cell's width
    // free.
    refs.RewardView = [](Node& grid) -> RewardView& { return widgets::RewardItem(grid, 256); };
    refs.ClaimButton = widgets::Button(column, "Claim", Key::Common_Claim);
}

// Nothing outside this namespace can name these constants and nothing in it does, so it is their
// construction that counts. A new popup needs its own entry here beside its build function.
const ViewTemplate<BattlePassJoinView> Join{Views::BattlePassJoinView, BuildJoin};
const ViewTemplate<BattlePassPurchaseView> Purchase{Views::BattlePassPurchaseView, BuildPurchase};
const ViewTemplate<BattlePassInfoView> Info{Views::BattlePassInfoView, BuildInfo};
const ViewTemplate<BattlePassFinishView> Finish{Views::BattlePassFinishView, BuildFinish};
const ViewTemplate<BattlePassClaimBankView> ClaimBank{Views::BattlePassClaimBankView, BuildClaimBank};
const ViewTemplate<BattlePassClaimRewardView> ClaimRewards{Views::BattlePassClaimRewardsView, BuildClaimRewards};

} // namespace
} // namespace velkit
