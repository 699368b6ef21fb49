/*
 * Opens the language popup, taps its buttons and checks what reaches the localization system. The
 * fixture puts two small tables into the shared system and counts the calls of the popup's change
 * handler. A pick has no effect until it is saved, and languages that the fonts cannot show get no
 * button.
 */
#include "Velkit/Localization/LanguagePopupView.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "support/LatinFontsOnly.h"
#include "support/ViewTest.h"

namespace velkit {
namespace {

class LanguagePopupTest : public ViewTest {
protected:
    LanguagePopupTest() {
        const std::vector<LocalizedEntry> german{{Key::Language_Heading, "Sprache"}};
        // English has no entries, so a heading that reads Sprache can have come only from the
        // German table.
        Texts.Tables() = {LocalizedTable(Language::English), LocalizedTable(Language::German, german, {})};
    }

    LanguagePopupViewRefs& OpenAndPickGerman() {
        auto& view = Ui().ShowView({Views::LanguagePopupView, Action([this] { ++Changes; })});
        auto& refs = view.As<LanguagePopupView>().Refs();
        UntilEntered(refs);
        // Grey means there is nothing to save yet. On a second opening this also proves that the
        // earlier pick was forgotten.
        EXPECT_EQ(refs.SaveButton->Body().Look(), SlabLook(UIColor::Grey));
        Tap(dynamic_cast<ui::Node&>(*refs.ButtonContainer->Find("German")));
        EXPECT_EQ(refs.SaveButton->Body().Look(), SlabLook(UIColor::Green));
        return refs;
    }

    LocalizationSystem& Texts = Systems().LocalizationSystem();
    int Changes = 0;
};

TEST_F(LanguagePopupTest, APickTakesEffectOnSaveAndIsForgottenOnClose) {
    Tap(*OpenAndPickGerman().CloseButton);
    EXPECT_EQ(Texts.CurrentLanguage(), Language::English);
    EXPECT_EQ(Changes, 0);

    auto& refs = OpenAndPickGerman();
    Tap(*refs.SaveButton);
    EXPECT_EQ(refs.Heading->Content(), "Sprache");
    EXPECT_EQ(DBInt("CurrentLanguage").GetValue(), static_cast<int>(Language::German));
    // The handler ran once, for the save, and not for the pick or for the popup closed earlier.
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Ui().GetOpenViewsCount(), 0);
}

TEST_F(LanguagePopupTest, ALanguageThatNoFaceCanShowIsLeftOut) {
    // The font limit lasts as long as this object, so it has to be named and to outlive the popup.
    const LatinFontsOnly latinOnly;
    for (const Language language : {Language::Korean, Language::Russian, Language::Japanese}) {
        Texts.Tables().emplace_back(language);
    }
    auto& refs = Ui().ShowView({Views::LanguagePopupView}).As<LanguagePopupView>().Refs();
    UntilEntered(refs);
    for (const auto& [name, shown] :
         {std::pair{"German", true}, {"Japanese", true}, {"Korean", false}, {"Russian", false}}) {
        // Find gives null for a language that was left out. Japanese keeps its button even under
        // this limit.
        EXPECT_EQ(refs.ButtonContainer->Find(name) != nullptr, shown) << name;
    }
}

} // namespace
} // namespace velkit
