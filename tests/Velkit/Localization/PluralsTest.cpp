/*
 * Plural handling is checked in three layers: a count maps to a form, a template has its choices
 * between forms replaced by the matching one, and the game's own texts come out whole through
 * LocalizationSystem. The first two layers call free functions without a fixture, while the last
 * runs on ViewTest and also reads the log. Choosing forms leaves ordinary placeholders standing,
 * so filling in the numbers is a separate, later step.
 */
#include "Velkit/Localization/Plurals.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "support/ViewTest.h"

namespace velkit {
namespace {

TEST(PluralsTest, EachLanguageGivesACountItsForm) {
    struct Case {
        Language Language;
        std::vector<std::int64_t> Counts;
        PluralForm Form;
    };
    // In Russian the last two digits decide: 21 and 101 are One, but 11 and 111 are Many; 22 and
    // 102 are Few, but 12 and 112 are Many. Zero separates the others: it is One in French and
    // Portuguese, Other in English and German. Japanese and Korean have a single form whatever the
    // count.
    const std::vector<Case> cases{
        {Language::Russian, {1, 21, 31, 101, 121, 1001}, PluralForm::One},
        {Language::Russian, {2, 3, 4, 22, 24, 34, 102, 1002}, PluralForm::Few},
        {Language::Russian, {0, 5, 9, 10, 11, 12, 13, 14, 15, 19, 20, 25, 100, 111, 112, 114, 1500}, PluralForm::Many},
        {Language::English, {1}, PluralForm::One},
        {Language::English, {0, 2, 11, 21, 1500}, PluralForm::Other},
        {Language::German, {1}, PluralForm::One},
        {Language::German, {0, 2, 21}, PluralForm::Other},
        {Language::French, {0, 1}, PluralForm::One},
        {Language::French, {2, 21}, PluralForm::Other},
        {Language::Portuguese, {0, 1}, PluralForm::One},
        {Language::Portuguese, {2, 11}, PluralForm::Other},
        {Language::Japanese, {0, 1, 2, 5, 21}, PluralForm::Other},
        {Language::Korean, {1, 3}, PluralForm::Other},
    };
    for (const Case& test : cases) {
        for (const std::int64_t count : test.Counts) {
            EXPECT_EQ(PluralFormOf(test.Language, count), test.Form) << NameOf(test.Language) << " " << count;
        }
    }
}

TEST(PluralsTest, AChoiceNeedsAWholeNumberAndTheLanguagesCountOfForms) {
    // Argument 0 is 1, so its choice becomes "star". The plain {0} and {1:00} pass through, and
    // doubled braces are an escape, so the bar inside them starts no choice.
    EXPECT_EQ(ChoosePluralForms("{0} {0|star|stars}, {1:00} {{0|x}}", FormatArgs{1, 2}, Language::English),
              "{0} star, {1:00} {{0|x}}");
    // The number before the bar picks the argument, not the position in the text: argument 1 is 3,
    // hence "sind".
    EXPECT_EQ(ChoosePluralForms("{1|ist|sind} {1}", FormatArgs{1, 3}, Language::German), "sind {1}");
    // One form is the full set for Japanese, and that form may be empty, in which case the choice
    // vanishes.
    EXPECT_EQ(ChoosePluralForms("{0}つ{0|}", FormatArgs{3}, Language::Japanese), "{0}つ");
    // The refusals, in order: an argument that is text, one that has a fraction, an index past the
    // last argument, and two forms where Russian needs three.
    EXPECT_THROW(ChoosePluralForms("{0|star|stars}", FormatArgs{"many"}, Language::English), FormatError);
    EXPECT_THROW(ChoosePluralForms("{0|star|stars}", FormatArgs{1.5f}, Language::English), FormatError);
    EXPECT_THROW(ChoosePluralForms("{1|star|stars}", FormatArgs{1}, Language::English), FormatError);
    EXPECT_THROW(ChoosePluralForms("{0|звезда|звезды}", FormatArgs{5}, Language::Russian), FormatError);
}

using PluralTextsTest = ViewTest;

TEST_F(PluralTextsTest, TheShippedTextsCountInEachLanguage) {
    LocalizationSystem texts;
    // One system serves every case, so the language has to be loaded before each lookup; the cases
    // thereby also cover switching languages back and forth.
    const auto say = [&texts](Language language, Key key, int count) {
        texts.LoadLanguage(language);
        return texts.GetText(key, {}, {count});
    };
    struct Case {
        Language Language;
        Key Key;
        int Count;
        std::string Text;
    };
    const std::vector<Case> cases{
        {Language::Russian, Key::Game_Revive_OutOfStar_Description, 1, "Получите 1 звезду и играйте дальше"},
        {Language::Russian, Key::Game_Revive_OutOfStar_Description, 3, "Получите 3 звезды и играйте дальше"},
        {Language::Russian, Key::Game_Revive_OutOfStar_Description, 5, "Получите 5 звёзд и играйте дальше"},
        {Language::Russian, Key::Game_Revive_OutOfStar_Description, 11, "Получите 11 звёзд и играйте дальше"},
        {Language::Russian, Key::Game_Revive_OutOfStar_Description, 21, "Получите 21 звезду и играйте дальше"},
        {Language::Russian, Key::Common_StreakText, 1, "1 победа"},
        {Language::Russian, Key::Common_StreakText, 4, "4 победы"},
        {Language::Russian, Key::Common_StreakText, 12, "12 побед"},
        {Language::Russian, Key::Common_Coins, 1500, "1500 монет"},
        {Language::Russian, Key::Common_Coins, 1501, "1501 монета"},
        {Language::English, Key::Game_Revive_OutOfStar_Description, 1, "Get 1 star and play on"},
        {Language::English, Key::Common_StreakText, 1, "1 win"},
        {Language::English, Key::Common_StreakText, 2, "2 wins"},
        {Language::German, Key::PoolPartyEventFloater_Players, 1, "1 Spieler ist im Rennen!"},
        {Language::German, Key::PoolPartyEventFloater_Players, 40, "40 Spieler sind im Rennen!"},
        {Language::French, Key::Common_StreakText, 1, "1 victoire"},
        {Language::Japanese, Key::Game_Revive_OutOfStar_Description, 2, "星を2つもらって続けよう"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(say(test.Language, test.Key, test.Count), test.Text) << NameOf(test.Language);
    }
    // Checked after the loop, so a single "[Loc]" line logged by any case fails the test even when
    // its text was right.
    EXPECT_EQ(Logged.Count("[Loc]"), 0);
}

} // namespace
} // namespace velkit
