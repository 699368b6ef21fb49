/*
 * Checks where a text comes from and which language is in force, using small tables with
 * duplicate, empty and missing entries. A lookup goes from the current language to the default one
 * and then to the caller's fallback, and gaps are logged on the way. The language itself is stored
 * in CurrentLanguage, which the tests write before Initialize and read back afterwards.
 */
#include "Velkit/Localization/LocalizationSystem.h"

#include "Velkit/Typography/FontMaterialPresetLibrary.h"
#include "support/LatinFontsOnly.h"
#include "support/ViewTest.h"

namespace velkit {
namespace {

using Entries = std::vector<LocalizedEntry>;

class LocalizationSystemTest : public ViewTest {
protected:
    // Of each pair of lists the first is the kit's and the second the game's. In the kit's list
    // the first of two equal keys wins, in the game's the last, and an empty text in the game's
    // counts as missing. Common_Hard therefore reads "first" and Common_Get reads "Hol {0}".
    LocalizationSystem Texts{
        {{Language::English, Entries{{Key::Common_Play, "Play"}, {Key::Common_Next, "Next {1}"}}, {}},
         {Language::German,
          Entries{{Key::Common_Hard, "first"}, {Key::Common_Hard, "second"}, {Key::Common_Get, "kit"}},
          Entries{{Key::Common_Get, "early"}, {Key::Common_Get, "Hol {0}"}, {Key::Common_Hard, ""}}}},
        Language::English};
};

TEST_F(LocalizationSystemTest, LooksInTheGamesTableThenTheKitsThenTheDefaultLanguage) {
    Texts.LoadLanguage(Language::German);
    EXPECT_EQ(Texts.GetText(Key::Common_Hard), "first");
    EXPECT_EQ(Texts.GetText(Key::Common_Get, "", {5}), "Hol 5");
    // Without a key the fallback comes back untouched: the argument is not filled in and nothing
    // is logged.
    EXPECT_EQ(Texts.GetText(Key::None, "as is {0}", {5}), "as is {0}");
    EXPECT_EQ(Logged.Count("[Loc]"), 0);

    EXPECT_EQ(Texts.GetText(Key::Common_Play), "Play");
    EXPECT_EQ(Logged.Count("[Loc] Missing in German: Common_Play"), 1);
    // A fallback used for a real key is formatted, unlike the one for Key::None.
    EXPECT_EQ(Texts.GetText(Key::Common_Max, "max {0}", {3}), "max 3");
    EXPECT_EQ(Logged.Count("[Loc] Missing in default too: Common_Max"), 1);
    // One argument was given and {1} asks for a second, so the raw text is returned instead of an
    // exception.
    EXPECT_EQ(Texts.GetText(Key::Common_Next, "", {1}), "Next {1}");
    EXPECT_TRUE(Logged.Has("[Loc] Format error for key Common_Next"));
}

TEST_F(LocalizationSystemTest, StartsInTheStoredLanguageOrElseTheDefault) {
    DBInt stored{"CurrentLanguage"};
    stored.SetValue(static_cast<int>(Language::German));
    EXPECT_EQ(Texts.GetText(Key::Common_Hard), "first") << "while still loading";

    // Korean is a language without a table here, and the other two values are no language at all.
    // All three are replaced in the store by the default, whose value is 0, but only Korean is
    // reported as lacking a table.
    for (const int unusable : {static_cast<int>(Language::Korean), 99, -1}) {
        stored.SetValue(unusable);
        Texts.Initialize();
        EXPECT_EQ(Texts.CurrentLanguage(), Language::English);
        EXPECT_EQ(stored.GetValue(), 0);
    }
    EXPECT_EQ(Logged.Count("No table found for language: Korean"), 1);

    LocalizationSystem empty({}, Language::English);
    empty.Initialize();
    EXPECT_TRUE(Logged.Has("System broken."));
    // With no tables at all, the caller's fallback is what remains.
    EXPECT_EQ(empty.GetText(Key::Common_Play, "fallback"), "fallback");
}

TEST_F(LocalizationSystemTest, ALanguageThatNoFaceCanShowFallsBackToTheDefault) {
    LocalizationSystem texts{{{Language::English, Entries{{Key::Common_Play, "Play"}}, {}},
                              {Language::Russian, Entries{{Key::Common_Play, "Играть"}}, {}}},
                             Language::English};
    DBInt stored{"CurrentLanguage"};
    stored.SetValue(static_cast<int>(Language::Russian));
    const LatinFontsOnly latinOnly;
    EXPECT_EQ(texts.CurrentLanguage(), Language::English) << "while still loading";
    texts.Initialize();
    EXPECT_EQ(texts.GetText(Key::Common_Play), "Play");
    // Asking for the language before Initialize has already fallen back, yet without adding a
    // report of its own.
    EXPECT_EQ(Logged.Count("No font has the letters of Russian"), 1);

    texts.LoadLanguage(Language::Russian);
    EXPECT_EQ(texts.CurrentLanguage(), Language::English);
    EXPECT_EQ(Logged.Count("No font has the letters of Russian"), 2);
    // Unlike a language without a table, one without letters stays in the store. It is overwritten
    // only when another language is loaded successfully, as below.
    EXPECT_EQ(stored.GetValue(), static_cast<int>(Language::Russian)) << "the choice waits for its letters";

    texts.LoadLanguage(Language::English);
    EXPECT_EQ(stored.GetValue(), static_cast<int>(Language::English));
}

TEST_F(LocalizationSystemTest, EveryStrokeHasALookOfItsOwn) {
    const auto& library = FontMaterialPresetLibrary::Instance();
    for (const FontStroke stroke : EnumValues<FontStroke>()) {
        // The stroke is found again from its material alone, so two strokes that shared one could
        // not both come back as themselves.
        EXPECT_EQ(library.GetFontStroke(library.GetMaterial(stroke)), stroke) << NameOf(stroke);
    }
    EXPECT_FALSE(library.Contains(TextEffect::Outline(colors::White, 0.01f)));
}

} // namespace
} // namespace velkit
