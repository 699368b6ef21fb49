// The rows, the bank's card and the header's bar.

#include "Velkit/LiveOps/BattlePass/Screen/BattlePassBankView.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassEffects.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassItemView.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassTierView.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr Color Gold = Color::Hex(0xFFCB45);
constexpr Color DeepGold = Color::Hex(0xFFA91F);
constexpr Color Cream = Color::Hex(0xFFF3CF);
constexpr Color FreshGreen = Color::Hex(0x4FD675);
constexpr Color DeepGreen = Color::Hex(0x22B357);

// The offset and the card's width of 464 repeat the numbers of the tickets in the screen's layout.
// Changed on one side only, the columns would no longer line up with their headings.
constexpr float CardOffset = 392;
// Also sets the length of the central bar between two badges, and the size of the face at the end
// of the header's bar.
constexpr float BadgeSide = 152;
const Vec2 CardSize{464, 300};

/// `side` is -1 for the left of the central bar, and 1 for its right.
template <class Card> Card& AddCard(Node& row, float side) {
    // Known at compile time but tested with a plain `if`, so both bodies must compile for either
    // card type; they do because they touch only the shared refs. This function leaves CardBgGlow
    // and Lock unset on a free card.
    constexpr bool IsPremium = std::is_same_v<Card, BattlePassPremiumRewardView>;
    auto& button = ui::AddButton(row, "Card").Size(CardSize).At(side * CardOffset, 8);
    auto& card = button.Add<Card>();
    BattlePassRewardViewRefs& refs = card.Refs;
    refs.CardButton = button;

    if (IsPremium) {
        refs.CardBgGlow = ui::AddPanel(button, {.Radius = 72, .Blur = 36}).Stretch(-16);
    }
    // `-side` puts the notch on the edge facing the central bar: for the right card x is -(232 -
    // 8) = -224. Turned by 45, the square shows as a small point beyond the card's edge, while
    // CardBg, added after it, covers the rest.
    refs.CardNotch = ui::AddPanel(button, {.Tint = Lerp(Gold, DeepGold, 0.5f), .Radius = 12})
                         .Size(64)
                         .At(-side * (CardSize.x / 2 - 8), -8)
                         .Turned(45);
    refs.CardBg = widgets::AddSlab(button, UIColor::LightOrange, {.Radius = 56}).Stretch();
    refs.CardInner = ui::AddPanel(refs.CardBg->Face(), {.Tint = Cream, .Radius = 40}).Stretch(18);

    refs.RewardView = widgets::RewardItem(button, 204);
    refs.RewardView->Root().At(0, 16);
    auto& claim = widgets::AddSlab(button, UIColor::Green, {.Radius = 36, .Lip = 10}).Size(264, 88).At(0, -144);
    widgets::FaceLabel(claim.Face(), Key::Common_Claim, UIColor::Green, 54).Stretch({16, 0});
    refs.ClaimButton = claim.Hidden();
    refs.ClaimedMark = widgets::Picture(button, "common/tick", 124).At(176, -92).Hidden();
    if (IsPremium) {
        refs.Lock = battlepass::Padlock(button, 132, {200, 112});
    }

    // A second, larger copy of the reward for BattlePassRewardAnimation to use. It starts hidden
    // and is added after the card's other parts, so that it lies over them.
    RewardView& pop = widgets::RewardItem(button, 300);
    pop.Root().At(0, 0).Hidden();
    refs.RewardAnimation = button.Add<BattlePassRewardAnimation>(pop);
    // Comes once the refs above are filled, CardButton and ClaimButton among them.
    card.InitializeButtons();
    return card;
}

void BuildTier(ui::Node& row, BattlePassTierView& view) {
    BattlePassTierViewRefs& refs = view.Refs;
    const float height = BattlePassViewConfigs::Get().TierHeight;
    row.FillWidth().Tall(height);
    refs.Line = ui::AddPanel(row).Dock(ui::Edge::Bottom, 5, {0, 0, 0, 5});
    refs.LineLight = ui::AddPanel(row).Dock(ui::Edge::Bottom, 5);
    refs.Lines = {ui::AddPanel(row, {.Tint = Gold}).Dock(ui::Edge::Top, 8),
                  ui::AddPanel(row, {.Tint = Gold, .Fill = ui::FillFrom::Right}).Dock(ui::Edge::Bottom, 8)};

    // Centred on the row's top edge, the bar joins the previous row's badge to this one. With a
    // height of 400 it is 400 - 152 = 248 long and reaches 124 into the row, exactly where the
    // badge begins (200 - 76). The fill runs from the top, so progress moves down towards this
    // tier.
    refs.CentreProgressBg = ui::AddPanel(row).Size(64, height - BadgeSide).At(0, height / 2);
    refs.FillBar =
        ui::AddPanel(*refs.CentreProgressBg, {.Gradient = {Gold, DeepGold, ui::Horizontal}, .Fill = ui::FillFrom::Top})
            .Stretch({12, 0});

    const SlabShape shape{.Radius = 44, .Lip = 12, .Shadow = false};
    refs.TierObject = widgets::AddSlab(row, UIColor::Blue, shape).Size(BadgeSide).At(0, 0);
    // Covers the blue badge completely when shown. The number and the star are added after it, so
    // they stay visible on top.
    refs.ReachedFace = widgets::AddSlab(*refs.TierObject, UIColor::LightOrange, shape).Stretch();
    refs.TierText = widgets::OutlinedLabel(*refs.TierObject, "", 80).Stretch({8, 0, 8, 12});
    refs.StarIcon = widgets::Picture(*refs.TierObject, "common/star_empty", 104).At(0, 8);

    refs.FreeRewardView = AddCard<BattlePassRewardView>(row, -1);
    refs.PremiumRewardView = AddCard<BattlePassPremiumRewardView>(row, 1);
    refs.Particle = battlepass::StarBurst(row);
}

void BuildBank(ui::Node& cell, BattlePassBankView& view) {
    BattlePassBankViewRefs& refs = view.Refs;
    cell.FillWidth().Tall(BattlePassViewConfigs::Get().BankHeight);
    refs.Button = ui::AddButton(cell, "Bank").Size(1248, 540).At(0, -20);
    // The view is passed as the subscriber because the lambda holds only a bare reference to it.
    refs.Button->OnClick.Subscribe(view, [&view] { view.OnClick(); });
    refs.Bg = widgets::AddSlab(*refs.Button, UIColor::Blue, {.Radius = 72}).Stretch();
    ui::Panel& face = refs.Bg->Face();
    face.SetBorder({12, Gold});

    auto& safe = ui::Box(face, "Safe").Size(380).At(Anchor::Left, {48, -12});
    // Added before the icon, so that the glow lies behind it.
    refs.BgGlow = widgets::Glow(safe, 520);
    refs.BankIcon = widgets::Picture(safe, "battlepass/bank", 380);
    refs.SplashParticle = battlepass::StarBurst(safe);

    // The left inset of 464 clears the safe, which ends at 48 + 380 = 428. Of the card's 1248 this
    // leaves 1248 - 464 - 56 = 728, enough for the 680 wide progress bar.
    auto& words = ui::Column(face, {.Gap = space::Snug}).Stretch({464, 88, 56, 40});
    refs.Description = widgets::Paragraph(words, "", ink::White, 56);
    refs.Progress = widgets::Progress(words, {680, 88}, UIColor::LightOrange);

    auto& name = widgets::Banner(*refs.Button, Key::BonusBank_Name, UIColor::LightOrange, {640, 152});
    // Sets the banner's centre on the card's top edge, so that half of it stands out above the
    // card.
    ui::NearestNode<Slab>(name)->At(Anchor::Top, {}, Anchor::Center);
    // The card reaches 624 to the right and 270 up from its centre, so a lock of 168 at this
    // position overhangs the corner by 40 sideways and 46 upwards.
    refs.Lock = battlepass::Padlock(*refs.Button, 168, {580, 232});
}

void BuildItem(ui::Node& root, BattlePassItemView& view) {
    BattlePassItemViewRefs& refs = view.Refs;
    refs.InfoButton = ui::AddButton(root.Size(800, 184), "Progress").Stretch();
    refs.ProgressBg = ui::AddPanel(*refs.InfoButton, {.Radius = ui::FullyRound}).Size(600, 104);
    // The insets tuck both ends of the fill out of sight. Measured from the middle it runs from
    // -300 + 64 = -236 to 300 - 52 = 248, while the collectable covers up to -220 and the face
    // starts at 240.
    refs.FillBar =
        ui::AddPanel(*refs.ProgressBg, {.Gradient = {FreshGreen, DeepGreen}, .Radius = 24}).Stretch({64, 14, 52, 14});
    refs.ProgressText = widgets::OutlinedLabel(*refs.ProgressBg, "", 64).Stretch({80, 0});
    refs.Collectable = widgets::Picture(*refs.InfoButton, {}, 184).At(-312, 0);

    // The slab, the coins and the burst all hang on this node, so scaling it moves whichever face
    // is showing.
    refs.Face = ui::Box(*refs.InfoButton, "Face").Size(BadgeSide).At(316, 0);
    refs.TierRewardView = widgets::AddSlab(*refs.Face, UIColor::Blue, {.Radius = 44, .Lip = 12}).Stretch();
    refs.TierRewardView->Face().SetBorder({8, colors::White});
    refs.TierNumberText = widgets::OutlinedLabel(refs.TierRewardView->Face(), "", 80).Stretch({14, 0});
    refs.BankRewardView = widgets::Reward(*refs.Face, "common/coins_2", "", 184);
    refs.Particle = battlepass::StarBurst(*refs.Face);
}

} // namespace

// BuildTier is what fills Refs, so a row has to be made through here before its refs are used; the
// same goes for the two views below and their builders.
BattlePassTierView& BattlePassTierView::Create(Node& parent) {
    return Instantiate<BattlePassTierView, ui::Node>(parent, "Tier", BuildTier);
}

BattlePassBankView& BattlePassBankView::Create(Node& parent) {
    return Instantiate<BattlePassBankView, ui::Node>(parent, "BonusBank", BuildBank);
}

BattlePassItemView& BattlePassItemView::Create(Node& parent) {
    return Instantiate<BattlePassItemView, ui::Node>(parent, "Item", BuildItem);
}

} // namespace velkit
