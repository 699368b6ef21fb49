#include "Velkit/Localization/Language.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "engine/core/Utf8.h"
#include "engine/text/Fonts.h"
#include "support/EngineTest.h"

namespace velkit {
namespace {

using TranslationsTest = EngineTest;

std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST_F(TranslationsTest, EveryLanguageHasEveryKeyItsPlaceholdersAndAGlyphForEveryLetter) {
    LocalizedTable english(Language::English);
    for (const Language language : EnumValues<Language>()) {
        LocalizedTable table(language);
        for (const Key key : EnumValues<Key>()) {
            const std::string* text = table.Find(key);
            if (key == Key::None || !text) {
                EXPECT_EQ(key, Key::None) << NameOf(language) << " lacks " << NameOf(key);
                continue;
            }
            EXPECT_EQ(PlaceholdersOf(*text), PlaceholdersOf(*english.Find(key))) << *text;
            for (const char32_t letter : DecodeUtf8(*text)) {
                EXPECT_TRUE(letter == '\n' || Fonts::Get().Covers(letter)) << *text;
            }
        }
    }
}

} // namespace
} // namespace velkit
