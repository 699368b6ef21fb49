#pragma once

namespace velkit {

/// A screen that makes room for the banner.
class IBannerState {
public:
    virtual ~IBannerState() = default;

    virtual void BannerAdStateChanged(bool isShown) = 0;
    virtual void SetBannerCloseButton(bool enable) = 0;
};

} // namespace velkit
