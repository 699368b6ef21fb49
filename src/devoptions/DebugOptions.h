#pragma once

#include "Velkit/Events/EventManager.h"
#include "devoptions/console/Option.h"

namespace devoptions {

/// The developer's actions, and the values they use. None of it is saved.
class DebugOptions final : public Object {
public:
    static DebugOptions& Current() { return AppLocal<DebugOptions>(); }

    OptionContainer Options();

private:
    OptionContainer AdOptions();
    OptionContainer LevelOptions();
    OptionContainer PlayerOptions();
    OptionContainer PanelSwitches();
    NumberOption ZapsOfTier(std::size_t tier);
    void GoToLevel() const;
    void CopyInstallationToken();
    void DeleteRemoteState();

    BannerAdCloseButtonData _bannerOffsets{.BannerYPosOffsetIOS = 100, .BannerYPosOffsetAndroid = 30};
    int _totalStars = 0;
    int _timeToDecrease = 0;
    int _starsToAdd = 3;
    int _levelToStart = 1;
    int _keysToAdd = 1;
    /// Below 0 until first read from the streak system.
    std::array<int, 3> _tierZapsCount{-1, -1, -1};
    bool _isBoosterContainerMenuVisible = false;
    bool _isArrowMenuVisible = false;
    bool _isBoosterMenuVisible = false;
    bool _isCameraMenuVisible = false;
};

} // namespace devoptions
