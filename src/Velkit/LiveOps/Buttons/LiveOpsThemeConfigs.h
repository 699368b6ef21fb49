#pragma once

#include "Velkit/Kit.h"
#include "Velkit/LiveOps/LiveOpsType.h"
#include "engine/render/Sprite.h"

namespace velkit {

struct ThemeData;

/// How one event's home button looks in one theme.
struct BaseLiveOpsThemeConfigs {
    velkit::LiveOpsType LiveOpsType = LiveOpsType::PoolParty;
    Sprite LockedButtonImg;
    Color ButtonBgColor;
};

struct LiveOpsThemeConfigs {
    explicit LiveOpsThemeConfigs(const ThemeData& theme);

    OrderedMap<LiveOpsType, BaseLiveOpsThemeConfigs> Events;
};

} // namespace velkit
