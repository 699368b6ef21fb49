/*
 * Sells the pass through a buy button that checks the season first, and through a card that wears
 * the season's look. Build lays out the fixed parts and leaves the title and the scene empty;
 * OnEnable fills them and paints the card, so a card enabled again in a later season takes that
 * season's look.
 */
#include "Velkit/LiveOps/BattlePass/Popups/BattlePassIAPCardView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

/// For a player who bought the pass on the way to more lives.
constexpr int BonusLives = 5;

} // namespace

void BattlePassBuyView::BuyItem() {
    // Checked at the tap, because the season can end while the button is on screen.
    if (TheBattlePass().CanShowBattlePassOffer()) {
        BaseIAPView::BuyItem();
    } else {
        Systems().UISystem().ShowView({Views::GameFloaterView, FloaterData{.Text = Localized(Key::Common_Finished)}});
    }
}

BattlePassIAPCardView& BattlePassIAPCardView::Create(Node& parent) {
    return Instantiate<BattlePassIAPCardView, ui::Node>(parent, "BattlePassCard", Build);
}

void BattlePassIAPCardView::Build(ui::Node& root, BattlePassIAPCardView& card) {
    card._background = widgets::AddSlab(root.Size(1312, 596), UIColor::Blue, {.Radius = 72}).Stretch();
    ui::Panel& face = card._background->Face();
    face.SetBorder({10, Color::Hex(0xFFCB45)});

    card._titleText = widgets::Headline(face, "", UIColor::Blue, 96).Size(1080, 140).At(Anchor::Top, {0, -24});
    card._rewardBGImage = ui::AddImage(face, {}).Size(598, 322).Clipped().At(Anchor::BottomLeft, {40, 56});
    widgets::Showcase(ui::Box(*card._rewardBGImage, "Emblem").At(0, 0), "battlepass/pass", 280);

    // Starts at 664, clear of the picture, which ends at 40 + 598 = 638. On a card narrowed to
    // 1200 the column keeps 1200 - 664 - 40 = 496 units, still enough for the 480 wide button.
    auto& offer = ui::Column(face, {.Gap = space::Tight}).Stretch({664, 184, 40, 48});
    widgets::Label(offer, Key::BattlePassPurchaseView_RewardsDescription,
                   {.Size = 56, .Ink = ink::White, .Stroke = FontStroke::BlackStroke, .Wrap = true})
        .FillWidth()
        .Tall(152);
    widgets::AddBuyButton(card, offer, {480, 168});
}

void BattlePassIAPCardView::OnEnable() {
    BaseIAPView::OnEnable();
    const BattlePassSeasonalThemeConfigs& look = TheBattlePass().Look();
    _background->Paint(look.CardGradient.From, look.CardGradient.To, look.LineColor);
    _rewardBGImage->SetSprite(look.PopupScene);
    _titleText->SetTextData(look.Title);
    _titleText->ApplyFont(look.TitleStroke);
}

void BattlePassIAPCardView::PurchaseSuccessfull(const IAPPurchaseResponseData& response) {
    BaseIAPView::PurchaseSuccessfull(response);
    const IAPInteractionContext place = _Context.IAPInteractionContext;
    // A purchase in the market counts only if the lives popup led there; in the lives popup itself
    // the place is enough.
    const bool cameForLives = place == IAPInteractionContext::Market && _Context.IAPOfferTriggerContext == "LivesPopup";
    if (cameForLives || place == IAPInteractionContext::LivesPopUp) {
        Systems().LivesSystem().AddLives(BonusLives);
    }
}

} // namespace velkit
