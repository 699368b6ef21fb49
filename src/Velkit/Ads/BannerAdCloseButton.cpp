/*
 * Places a cross above the banner and ties it to the remove-ads offer. BannerCloseButton builds
 * the nodes, Initialize then binds the offer and notes the resting place, and SetBannerCloseButton
 * switches the cross and moves it. Show and Hide do not change what is visible: they start and
 * stop listening for offset changes.
 */
#include "Velkit/Ads/BannerAdCloseButton.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/Gameplay/GameplayViewThemeConfigs.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Widgets.h"
#include "platform/IAdMediation.h"

namespace velkit {

void BannerAdCloseButton::Initialize() {
    const auto offers = Systems().IAPOffersSystem().GetOffer(OfferType::RemoveAds).GetCurrentAvailableOffers();
    // Taking offers.at(0) requires at least one remove-ads offer to be available at this point.
    IAPView->Initialize({IAPInteractionContext::FullScreenOffer, NameOf(IAPOfferTriggerContext::BannerCloseButton)},
                        offers.at(0), *this);
    // Read before the first SetPosition; a later reading could take the raised place for the
    // resting one.
    _defaultPosition = Container->AnchoredPosition();
}

void BannerAdCloseButton::ApplyTheme(ThemeType theme) {
    BgImage->SetTint(
        Systems().ThemeSystem().GetThemeProperty(theme).Get<GameplayViewThemeConfigs>().BannerCloseButtonBgColor);
}

void BannerAdCloseButton::SetBannerCloseButton(bool enable) {
    IAPView->SetState(enable);
    SetPosition(enable);
}

void BannerAdCloseButton::SetPosition(bool state) {
    const float bannerHeight = platform::Service<platform::IAdMediation>().AdaptiveBannerHeight();
    // With limits of 0 and 120, a banner 100 high and an offset of 30 give 120, not 130.
    const float raised =
        Clamp(bannerHeight + _configs.BannerYPosOffsetAndroid, _configs.MinBannerYPos, _configs.MaxBannerYPos);
    Container->SetAnchoredPosition({_defaultPosition.x, state ? raised : _defaultPosition.y});
}

void BannerAdCloseButton::Show() {
    EventManager::OnBannerCrossBtnOffsetChanged().AddObserver(*this, &BannerAdCloseButton::OnOffsetChanged);
}

void BannerAdCloseButton::Hide() {
    EventManager::OnBannerCrossBtnOffsetChanged().RemoveObserver(*this, &BannerAdCloseButton::OnOffsetChanged);
}

void BannerAdCloseButton::OnOffsetChanged(BannerAdCloseButtonData data) {
    _configs.BannerYPosOffsetIOS = data.BannerYPosOffsetIOS;
    _configs.BannerYPosOffsetAndroid = data.BannerYPosOffsetAndroid;
    // Moves the cross to its raised place at once, without asking whether it is enabled.
    SetPosition(true);
}

BannerAdCloseButton& widgets::BannerCloseButton(Node& parent) {
    return Instantiate<BannerAdCloseButton, ui::Node>(parent, "BannerClose", [](ui::Node& root, auto& close) {
        close.Container = root.Size(104, 88).At(Anchor::BottomRight);
        // The card has a node of its own inside the container, so it can be hidden while the
        // container keeps the position that SetPosition works on.
        close.IAPView = Instantiate<BaseIAPView, ui::Node>(root, "Cross", [&](ui::Node& node, BaseIAPView& card) {
            auto& button = ui::AddButton(node.Stretch().Hidden(), "BannerCross").Stretch();
            close.BgImage = ui::AddPanel(button, {.Radius = {0, 32, 0, 0}}).Stretch();
            Icon(button, "icons/close", 56, Role::Text);
            card.Refs().BuyButton = button;
        });
    });
}

} // namespace velkit
