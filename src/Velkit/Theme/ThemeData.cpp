/*
 * Turns one theme's config into a ThemeData. Load reads the palette and the board's properties,
 * adds the arrow colours, and derives the shared widgets' colours from the palette in the
 * ThemeMainProperties constructor. The features' own records start empty and fill on demand.
 */
#include "Velkit/Theme/ThemeData.h"

namespace velkit {
namespace {

struct ThemeFile {
    OrderedMap<Role, Color> Palette;
    ThemeGameProperties GameProperties;

    RECORD_FIELDS(Palette, GameProperties);
};

// None has no row, so TextsData gets no entry for it.
constexpr std::pair<ThemeTextType, Role> TextRoles[] = {
    {ThemeTextType::Text1, Role::Text},   {ThemeTextType::Text2, Role::QuietText},
    {ThemeTextType::Text3, Role::OnFace}, {ThemeTextType::Text4, Role::Accent},
    {ThemeTextType::Text5, Role::Good},   {ThemeTextType::Text6, Role::Bad},
    {ThemeTextType::Text7, Role::Gold},   {ThemeTextType::Text8, Role::QuietOnOverlay},
};

} // namespace

ThemeMainProperties::ThemeMainProperties(const ThemePalette& palette)
    : ButtonThemeConfigs(palette), CounterButtonConfig(palette), PopupViewConfigs(palette),
      LocalizationThemeConfigs(palette) {
    for (const auto& [textType, role] : TextRoles) {
        TextsData.Set(textType, {textType, palette[role]});
    }
    ButtonShadowColor = palette[Role::Shadow];
    ShadowColor = palette[Role::Shadow];
    PopupBG = palette[Role::CardBottom];
    PopupTopShine = palette[Role::Card];
    PopupBottomShine = palette[Role::CardLip];
    PopupOverlayColor = palette[Role::Overlay];
    TextColor = palette[Role::Text];
    SubTextColor = palette[Role::QuietText];
    TopCounterBg = palette[Role::Card];
    BgDefaultMaterial = palette[Role::Background];
    BgSelectedMaterial = palette[Role::Inset];
    GMBarImage = palette[Role::Card];
    // This one comes from the blue button's scheme, not from the palette, so it is the same in
    // both themes.
    GMButtonSelectedImg = BaseButtonConfigs::Of(UIColor::Blue).TopColor.Bottom;
    GMDefaultIconColor = palette[Role::QuietIcon];
}

ThemeData ThemeData::Load(velkit::ThemeType type) {
    auto file = LoadConfig<ThemeFile>(fmt::format("Theme{}", type));
    // The arrow colours are not among the record's fields, so they need a load of their own. It
    // must come before ThemeData::Initialize, which uses the object made here.
    file.GameProperties.LoadArrowColors(type);
    const ThemePalette palette(std::move(file.Palette));
    return {type, palette, ThemeMainProperties(palette), std::move(file.GameProperties), {}};
}

} // namespace velkit
