#pragma once

namespace velkit {

/// How far up the gameplay banner's close button sits on each platform.
struct BannerAdCloseButtonData {
    float BannerYPosOffsetIOS = 0;
    float BannerYPosOffsetAndroid = 0;
};

} // namespace velkit
