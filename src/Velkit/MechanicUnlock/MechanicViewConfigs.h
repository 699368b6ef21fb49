#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/MechanicUnlock/MechanicTypes.h"
#include "Velkit/Utility/ResourcesAsset.h"

#include <string>

namespace velkit {

/// How a mechanic is introduced.
struct MechanicViewConfigs {
    MechanicTypes MechanicType = MechanicTypes::Normal;
    ResourcesSprite MechanicSprite;
    Color BgGlowColor{};
    TextData Title;
    TextData Description;
    TextData Tip;

    RECORD_FIELDS(MechanicType, MechanicSprite, BgGlowColor, Title, Description, Tip);
};

/// The model of the screen that introduces a mechanic.
struct MechanicUnlockViewData {
    MechanicViewConfigs ViewConfigs;
    /// Runs when the player goes on.
    Action Callback;
};

} // namespace velkit
