/*
 * Checks the colours arrows are given, first against the background of each theme and then against
 * one another. The theme and the palette are shared state that GetColor answers from, so a test
 * calls Choose before it reads a colour, and colours to be compared across palettes are copied
 * before the switch.
 */
#include "puzzle/arrows/ArrowRig.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"

namespace puzzle {
namespace {

using enum ArrowMechanicType;

class ArrowColorsTest : public ArrowRig {
protected:
    static void Choose(ThemeType theme, bool isColorMode) {
        Systems().ThemeSystem().ApplyTheme(theme);
        Systems().ThemeSystem().SwitchColorPalette(isColorMode);
    }

    static Color Of(ArrowState state, ArrowMechanicType mechanic = Simple, ArrowColorType color = ArrowColorType::Red) {
        return Tuning().GetColor(state, mechanic, ArrowBehaviour::None, color);
    }

    // Goes through every mechanic, behaviour and paint for one state. The colour must be fully
    // opaque, since the contrast of a see-through one would depend on what lies beneath it.
    static void ExpectContrast(ArrowState state, Color background) {
        for (const auto mechanic : EnumValues<ArrowMechanicType>()) {
            for (const auto behaviour : EnumValues<ArrowBehaviour>()) {
                for (const auto paint : EnumValues<ArrowColorType>()) {
                    const Color color = Tuning().GetColor(state, mechanic, behaviour, paint);
                    ASSERT_TRUE(color.a == 1 && ContrastRatio(color, background) >= 3)
                        << fmt::format("{} {} {} {} on {}", state, mechanic, behaviour, paint, background.ToString());
                }
            }
        }
    }
};

TEST_F(ArrowColorsTest, EveryArrowStandsOutThreeToOneInEveryStateThemeAndPalette) {
    for (const ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
        for (const bool isColorMode : {false, true}) {
            Choose(theme, isColorMode);
            const Color background = CurrentThemeData()[Role::Background];
            for (const auto state : EnumValues<ArrowState>()) {
                ExpectContrast(state, background);
            }
            for (const auto& combo : Tuning().MaterialDatas) {
                EXPECT_GE(ContrastRatio(combo.HeadColor, background), 3);
            }
        }
    }
}

TEST_F(ArrowColorsTest, ThePaletteColoursOnlyPlainArrowsAtRestOrLeaving) {
    Choose(ThemeType::Light, false);
    // Taken with the palette off, as the measure for what the palette must leave alone.
    const Color ink = Of(ArrowState::Normal);
    const Color hint = Of(ArrowState::Hint);
    const Color gold = Of(ArrowState::Normal, Golden);

    Choose(ThemeType::Light, true);
    EXPECT_NE(Of(ArrowState::Normal), ink);
    EXPECT_EQ(Of(ArrowState::Exit), Of(ArrowState::Normal));
    // An arrow with no paint of its own keeps the ink even with the palette on.
    EXPECT_EQ(Of(ArrowState::Normal, Simple, ArrowColorType::Default), ink);
    EXPECT_EQ(Of(ArrowState::Hint), hint);
    EXPECT_EQ(Of(ArrowState::Normal, Golden), gold);
    EXPECT_EQ(Of(ArrowState::WrongMove, Golden), colors::Black);
    Choose(ThemeType::Dark, true);
    EXPECT_EQ(Of(ArrowState::Hit), colors::White);
}

TEST_F(ArrowColorsTest, AClearColourFallsBackForAMechanicButNotForABehaviour) {
    auto tables = FromJson<ArrowColorsConfig>(Json::Parse(R"({
        "_defaultColors": {"HintColor": "#FFFFFF"},
        "_arrowColorsByMechanic": [{"Type": "Bomb", "HintColor": "#000000"}, {"Type": "Bomb"}],
        "_arrowColorsByBehaviour": [{"BehaviourType": "Zap"}]})"));
    tables.Initialize();
    const auto hintOf = [&](ArrowBehaviour behaviour) {
        return tables.GetColor(ArrowState::Hint, Bomb, behaviour, {}, &ArrowColors::HintColor, true);
    };
    EXPECT_EQ(hintOf(ArrowBehaviour::None), colors::White);
    EXPECT_EQ(hintOf(ArrowBehaviour::Zap), colors::Clear);
}

} // namespace
} // namespace puzzle
