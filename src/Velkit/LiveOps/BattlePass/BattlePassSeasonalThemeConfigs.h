#pragma once

#include "Velkit/Localization/TextData.h"
#include "Velkit/SeasonalTheme/SeasonalThemeType.h"
#include "Velkit/Theme/ThemeData.h"
#include "Velkit/Typography/FontStroke.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace velkit {

/// The pass's look in one season. It follows from a few colours in assets/config/BattlePassSeasons.json, and from
/// the pictures in assets/art/battlepass that bear the season's name.
struct BattlePassSeasonalThemeConfigs {
    explicit BattlePassSeasonalThemeConfigs(SeasonalThemeType season);

    /// The same look under the dark theme: the landscape by night, the tracks and cards in that theme's colours.
    BattlePassSeasonalThemeConfigs AtNight(const ThemeData& dark) const;

    /// `key`, with the collectable's name as its argument.
    TextData AboutCollectable(LocalizedTextKeys key) const;

    TextData Title;
    TextData CollectableTextData;
    Sprite CollectableIcon;
    Sprite CollectableIconWithShadow;
    /// The landscape across the top of the pass's screen.
    Sprite TopScene;
    Sprite TopSceneAtNight;
    /// The same as a postcard, for the popups.
    Sprite PopupScene;
    Sprite PatternTexture;
    ui::Gradient CardGradient;
    FontStroke TitleStroke;

    Color BgColor;
    Color PatternMaterialColor;
    Color LineColor;
    Color HeaderBgColor;
    Color HeaderDarkLineColor;
    Color StepBgColor;
    Color CollectableProgressBgColor;

    Color TierLineColor;
    Color TierLineLightColor;
    Color CentreProgressBgColor;
    Color CentreProgressStepColor;

    Color CardBgColor;
    Color CardDropShadowColor;
    Color CardInnerColor;
    Color CardBgGlowColor;
    Color BankBgColor;
    Color BankBgGlowColor;
};

} // namespace velkit
