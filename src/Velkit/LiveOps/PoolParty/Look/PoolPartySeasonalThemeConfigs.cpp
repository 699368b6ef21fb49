/*
 * Works out each season's pool party look and keeps seasonal nodes painted with the current one.
 * The constructor derives picture paths from the season's name and takes colours from a table. A
 * follower listens for theme changes while it is enabled and hands the matching look to Paint.
 */
#include "Velkit/LiveOps/PoolParty/Look/PoolPartySeasonalThemeConfigs.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"

namespace velkit {

namespace {

struct SeasonColors {
    SeasonalThemeType Season;
    UIColor Popup;
    Color Water;
};

// A season without a row keeps the initial PopupColor and Water.
constexpr SeasonColors Colors[] = {
    {SeasonalThemeType::Christmas, UIColor::Red, Color::Hex(0x5FB4EE)},
    {SeasonalThemeType::Valentine, UIColor::Pink, Color::Hex(0x5CC4EE)},
    {SeasonalThemeType::Spring, UIColor::Green, Color::Hex(0x35C8D8)},
    {SeasonalThemeType::Easter, UIColor::Purple, Color::Hex(0x52C3F2)},
    {SeasonalThemeType::MothersDay, UIColor::Pink, Color::Hex(0x48C5E4)},
};

} // namespace

PoolPartySeasonalThemeConfigs::PoolPartySeasonalThemeConfigs(SeasonalThemeType season) {
    // None borrows Default's folder. Names are lowercased, so the folders must be too.
    const std::string folder = fmt::format(
        "poolparty/{}/", ToLower(NameOf(season == SeasonalThemeType::None ? SeasonalThemeType::Default : season)));
    Mascot = Sprite(folder + "mascot");
    Island = Sprite(folder + "island");
    BaseProp = Sprite(folder + "deck");
    ExtraProp1 = Sprite(folder + "prop_1");
    ExtraProp2 = Sprite(folder + "prop_2");
    SnowParticle = Sprite(folder + "flake");
    JoinViewBgImage = Sprite(folder + "join");
    if (const auto* own = std::ranges::find(Colors, season, &SeasonColors::Season); own != std::end(Colors)) {
        PopupColor = own->Popup;
        Water = own->Water;
    }
}

void PoolPartySeasonFollower::Show() {
    const SeasonalThemeSystem& seasons = Systems().SeasonalThemeSystem();
    ApplySeasonalTheme(seasons.GetThemeProperty(seasons.CurrentTheme()));
}

void PoolPartySeasonFollower::ApplySeasonalTheme(const SeasonalThemeData& themeData) {
    // std::exchange stores the new theme and returns the old one, so a theme reported twice is
    // painted once.
    if (std::exchange(_currentTheme, themeData.ThemeType) != themeData.ThemeType) {
        Paint(themeData.Get<PoolPartySeasonalThemeConfigs>());
    }
}

void PoolPartySeasonFollower::OnEnable() {
    Systems().SeasonalThemeSystem().StateSubscription().Subscribe(*this);
    // Catches up with a theme that changed while the node was disabled and not subscribed.
    Show();
}

void PoolPartySeasonFollower::OnDisable() {
    Systems().SeasonalThemeSystem().StateSubscription().UnSubscribe(*this);
}

} // namespace velkit
