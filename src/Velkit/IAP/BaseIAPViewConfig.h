#pragma once

#include "Velkit/Localization/TextData.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// How an entry looks on a buy card.
struct BaseIAPViewConfig {
    virtual ~BaseIAPViewConfig() = default;

    bool HasRewardNameWithAmount = false;
    bool HasPrefixWithBoosterAmount = true;
    bool ActiveTagText = false;
    /// Its literal is the argument of its key.
    TextData TagText;
    /// The card's large picture. Without one, that of the first reward is used.
    Sprite MainRewardObject;

    RECORD_FIELDS(HasRewardNameWithAmount, HasPrefixWithBoosterAmount, ActiveTagText, TagText, MainRewardObject);
};

struct IAPBundleViewConfigs : BaseIAPViewConfig {
    /// The name of the card's template, for screens that make whichever card an offer asks for.
    std::string IAPViewPrefab = "LevelEndOfferCard";
    Color TopImageColor = Color::Hex(0x3A6FF7);
    Color TopImageTopStrokeColor = Color::Hex(0x5B9BFF);
    Color TopImageBottomStrokeColor = Color::Hex(0x2850C4);

    RECORD_FIELDS_WITH_BASE(BaseIAPViewConfig, IAPViewPrefab, TopImageColor, TopImageTopStrokeColor,
                            TopImageBottomStrokeColor);
};

struct IAPFullScreenViewConfigs : BaseIAPViewConfig {
    /// The line under the entry's title.
    TextData SubName;
    Color BGColor;
    Color GlowColor;
    Color RewardsContainerColor;

    RECORD_FIELDS_WITH_BASE(BaseIAPViewConfig, SubName, BGColor, GlowColor, RewardsContainerColor);
};

} // namespace velkit
