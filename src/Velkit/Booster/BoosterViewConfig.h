#pragma once

#include "Velkit/Localization/TextData.h"
#include "Velkit/Utility/ResourcesAsset.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// A booster's pictures and texts.
struct BoosterViewConfig {
    TextData BoosterNameTextData;
    /// What to do while it is armed.
    TextData ShortDirection;
    TextData DetailedDescription;
    Sprite BoosterSprite;
    /// The name as a picture, loaded only when a view asks for it; the shipped views write the name as text.
    ResourcesSprite BoosterNameSprite;
    Sprite BoosterUnlockPopupSprite;

    // Adjustments to the execution view.
    Vec2 IconPositionDelta{};
    Vec2 NamePositionDelta{};
    Vec2 DescriptionPositionDelta{};
    Vec2 DescriptionRectSizeDelta{};
    float IconScaleFactor = 1;
    Vec3 IconRotationOnView{};
    Vec2 IconHoverPosition{0, 16};

    RECORD_FIELDS(BoosterNameTextData, ShortDirection, DetailedDescription, BoosterSprite, BoosterNameSprite,
                  BoosterUnlockPopupSprite, IconPositionDelta, NamePositionDelta, DescriptionPositionDelta,
                  DescriptionRectSizeDelta, IconScaleFactor, IconRotationOnView, IconHoverPosition);
};

} // namespace velkit
