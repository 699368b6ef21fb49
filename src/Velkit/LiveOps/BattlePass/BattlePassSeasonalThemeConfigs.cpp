/*
 * Builds the pass's look for one season from a small palette and pictures named after the season.
 * The constructor spreads five shades of one hue over the many colours of the screen. `AtNight`
 * then derives the dark look from a finished one, without reading the config again.
 */
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalThemeConfigs.h"

namespace velkit {
namespace {

struct SeasonPalette {
    LocalizedTextKeys Title = LocalizedTextKeys::None;
    LocalizedTextKeys Collectable = LocalizedTextKeys::None;
    Sprite CollectableIcon;
    FontStroke TitleStroke = FontStroke::None;
    /// One hue, from its palest to its darkest.
    Color Pale;
    Color Bright;
    Color Base;
    Color Deep;

    RECORD_FIELDS(Title, Collectable, CollectableIcon, TitleStroke, Pale, Bright, Base, Deep);
};

} // namespace

BattlePassSeasonalThemeConfigs::BattlePassSeasonalThemeConfigs(SeasonalThemeType season) {
    const auto palettes = LoadConfig<OrderedMap<SeasonalThemeType, SeasonPalette>>("BattlePassSeasons");
    const SeasonPalette& palette = palettes.At(season);
    const auto art = [&](std::string_view part) {
        // Each picture is found by name, as "battlepass/<season>_<part>" with the season in lower
        // case, so a new season needs a file for each part used below.
        return Sprite(fmt::format("battlepass/{}_{}", ToLower(NameOf(season)), part));
    };

    Title = palette.Title;
    CollectableTextData = palette.Collectable;
    CollectableIcon = palette.CollectableIcon;
    // Each is drawn on a darker base of its own.
    CollectableIconWithShadow = CollectableIcon;
    TopScene = art("scene");
    TopSceneAtNight = art("scene_night");
    PopupScene = art("postcard");
    PatternTexture = art("pattern");
    CardGradient = {palette.Bright, palette.Base};
    TitleStroke = palette.TitleStroke;

    BgColor = palette.Base;
    PatternMaterialColor = palette.Pale.WithAlpha(0.08f);
    LineColor = palette.Deep;
    HeaderBgColor = palette.Bright;
    HeaderDarkLineColor = palette.Deep;
    StepBgColor = palette.Base;
    CollectableProgressBgColor = palette.Deep;

    TierLineColor = palette.Deep.WithAlpha(0.35f);
    TierLineLightColor = palette.Pale.WithAlpha(0.14f);
    CentreProgressBgColor = palette.Deep;
    CentreProgressStepColor = palette.Bright;

    CardBgColor = colors::White;
    // Halfway between the two shades, so the shadow stands out from the card's pale inner colour.
    CardDropShadowColor = Lerp(palette.Pale, palette.Bright, 0.5f);
    CardInnerColor = palette.Pale;
    CardBgGlowColor = Color::Hex(0xFFCB45, 0.35f);
    BankBgColor = palette.Deep;
    BankBgGlowColor = palette.Bright;
}

BattlePassSeasonalThemeConfigs BattlePassSeasonalThemeConfigs::AtNight(const ThemeData& dark) const {
    // Starts from a full copy, so what is not set below, such as the bank's colours, the card
    // gradient and the title's stroke, stays as by day.
    BattlePassSeasonalThemeConfigs night = *this;
    night.TopScene = TopSceneAtNight;
    // The season's hue stays, sunk into the theme's background.
    night.BgColor = Lerp(dark[Role::Background], LineColor, 0.35f);
    night.PatternMaterialColor = PatternMaterialColor.WithAlpha(0.05f);
    night.LineColor = dark[Role::CardLip];
    // `BgColor` here is the day's colour, not the one just given to `night`. Names without
    // `night.` read the unchanged original, so the order of these lines does not matter.
    night.HeaderBgColor = Lerp(dark[Role::Card], BgColor, 0.3f);
    night.HeaderDarkLineColor = dark[Role::CardLip];
    night.TierLineColor = dark[Role::CardLip].WithAlpha(0.6f);
    night.TierLineLightColor = dark[Role::Card].WithAlpha(0.35f);
    night.CardBgColor = dark[Role::Card];
    night.CardDropShadowColor = dark[Role::CardLip];
    night.CardInnerColor = dark[Role::Inset];
    return night;
}

TextData BattlePassSeasonalThemeConfigs::AboutCollectable(LocalizedTextKeys key) const {
    // The collectable's name is looked up at the time of the call and goes in as finished text,
    // while `key` is passed on as a key.
    return {key, {BaseTextsData::GetLocalizedString(CollectableTextData)}};
}

} // namespace velkit
