#pragma once

#include "Velkit/Events/BannerAdCloseButtonData.h"
#include "Velkit/IAP/BaseIAPView.h"
#include "Velkit/Theme/ThemeType.h"

namespace velkit {

/// In canvas units above the screen's bottom edge.
struct BannerAdCloseButtonViewConfigs {
    float BannerYPosOffsetIOS = 0;
    float BannerYPosOffsetAndroid = 0;
    float MinBannerYPos = 0;
    float MaxBannerYPos = 0;
    RECORD_FIELDS(BannerYPosOffsetIOS, BannerYPosOffsetAndroid, MinBannerYPos, MaxBannerYPos);
};

/// The cross on the banner's corner, which is the buy button of the remove-ads offer.
class BannerAdCloseButton : public Component, public IIAPViewContainer {
public:
    void Initialize();
    void ApplyTheme(ThemeType theme);
    void SetBannerCloseButton(bool enable);
    void SetPosition(bool state);

    /// Between these two, the developer options can move it.
    void Show();
    void Hide();

    /// The grant itself takes the banner and the cross away.
    void PurchaseSucess(const std::vector<GameReward>& /*rewards*/, Vec3 /*position*/) override {}

    Ref<ui::Node> Container;
    /// The cross.
    Ref<BaseIAPView> IAPView;
    Ref<ui::Graphic> BgImage;

private:
    void OnOffsetChanged(BannerAdCloseButtonData data);

    BannerAdCloseButtonViewConfigs _configs =
        LoadConfig<BannerAdCloseButtonViewConfigs>("BannerAdCloseButtonViewConfigs");
    Vec2 _defaultPosition{};
};

namespace widgets {

/// At the bottom right corner of `parent`; hidden until `SetBannerCloseButton`.
BannerAdCloseButton& BannerCloseButton(Node& parent);

} // namespace widgets

} // namespace velkit
