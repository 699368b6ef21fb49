/*
 * Sweeps every language's table for gaps that would otherwise show only on screen: missing keys,
 * placeholders that differ from the English ones, choices with the wrong number of forms, and
 * letters without a glyph. English is the reference and is also swept itself. A second test
 * compares three labels within each language, so that they shorten the word for level alike.
 */
#include "Velkit/Localization/Language.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Localization/Plurals.h"
#include "engine/core/Utf8.h"
#include "engine/text/Fonts.h"
#include "support/EngineTest.h"

namespace velkit {
namespace {

using TranslationsTest = EngineTest;

/// The placeholders and the arguments that choose a noun's form ("{0|star|stars}" counts as "{0").
std::set<std::string> PlaceholdersOf(const std::string& text) {
    // A set, because a translation may reorder or repeat a placeholder: "{0} {0|star|stars}"
    // yields the single entry "{0".
    std::set<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // The piece keeps its opening brace and stops before the closing one, so a format counts
        // as part of the placeholder: "{1:00}" gives "{1:00", which differs from "{1".
        const std::string inside = text.substr(open, text.find('}', open) - open);
        found.insert(inside.substr(0, inside.find('|')));
    }
    return found;
}

/// Each choice of forms lists as many as the language tells apart.
void ExpectWholeChoices(Language language, const std::string& text) {
    // Nine whole numbers cover indexes 0 to 8, so a text within that range can fail here only
    // through its number of forms.
    FormatArgs counts(9, FormatArg(1));
    EXPECT_NO_THROW(ChoosePluralForms(text, counts, language)) << NameOf(language) << ": " << text;
}

TEST_F(TranslationsTest, EveryLanguageHasEveryKeyItsPlaceholdersItsFormsAndAGlyphForEveryLetter) {
    LocalizedTable english(Language::English);
    for (const Language language : EnumValues<Language>()) {
        LocalizedTable table(language);
        for (const Key key : EnumValues<Key>()) {
            const std::string* text = table.Find(key);
            // Key::None may lack a text; any other key without one fails. Either way the loop
            // moves on before the pointer is read.
            if (key == Key::None || !text) {
                EXPECT_EQ(key, Key::None) << NameOf(language) << " lacks " << NameOf(key);
                continue;
            }
            EXPECT_EQ(PlaceholdersOf(*text), PlaceholdersOf(*english.Find(key))) << *text;
            ExpectWholeChoices(language, *text);
            // Glyphs belong to code points, not bytes, hence the decoding. A line break is exempt
            // as it draws nothing.
            for (const char32_t letter : DecodeUtf8(*text)) {
                EXPECT_TRUE(letter == '\n' || Fonts::Get().Covers(letter)) << *text;
            }
        }
    }
}

TEST_F(TranslationsTest, EachLanguageAbbreviatesLevelOneWayOnTheHudBoostersAndPowerups) {
    const Key labels[] = {Key::Common_Lvl, Key::Game_Booster_UnlockLevel, Key::Game_PreLevelPowerup_UnlockLevel};
    for (const Language language : EnumValues<Language>()) {
        LocalizedTable table(language);
        std::set<std::string> abbreviations;
        for (const Key key : labels) {
            // What leads the level's number, less the spaces and dash between them: "Lvl - {0}" gives "Lvl".
            const std::string lead = table.Find(key)->substr(0, table.Find(key)->find("{0}"));
            // In "Lvl - " the last character that is neither space nor dash is at index 2, so
            // three characters are kept. A lead of only spaces and dashes gives npos, and npos + 1
            // wraps to 0, leaving an empty string.
            abbreviations.insert(lead.substr(0, lead.find_last_not_of(" -") + 1));
        }
        EXPECT_EQ(abbreviations.size(), 1U)
            << NameOf(language) << ": " << fmt::format("{}", fmt::join(abbreviations, ", "));
    }
}

} // namespace
} // namespace velkit
