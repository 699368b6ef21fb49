/*
 * Asks Fonts for letters while some font files are missing, and again with a folder that holds
 * none. In the first case another face stands in and the lack is logged; in the second FaceFor
 * throws AssetError.
 */
#include "engine/text/Fonts.h"

#include "support/EngineTest.h"
#include "support/LatinFontsOnly.h"

namespace engine {
namespace {

class FontsTest : public EngineTest, protected LatinFontsOnly {};

TEST_F(FontsTest, AFaceThatCannotBeReadHasNoLettersAndIsLoggedOnce) {
    Fonts& fonts = Fonts::Get();
    EXPECT_TRUE(fonts.CoversAll("Deutsch 日本語"));
    for (const char* missing : {"한국어", "Русский"}) {
        EXPECT_FALSE(fonts.CoversAll(missing)) << missing;
    }
    for (const FontFamily family : EnumValues<FontFamily>()) {
        for (const FontWeight weight : EnumValues<FontWeight>()) {
            EXPECT_TRUE(fonts.FaceFor(U'한', family, weight).Has(U'A'));
            EXPECT_TRUE(fonts.FaceFor(U'Я', family, weight).Has(U'A'));
            EXPECT_TRUE(fonts.FaceFor(U'字', family, weight).Has(U'字'));
        }
    }
    EXPECT_EQ(Logged.Count("NanumSquareRoundB.ttf is missing"), 1);
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(FontsTest, WithNoFaceAtAllTheGameCannotSetText) {
    Fonts::Get().SetFolder(Path() + "/none/");
    EXPECT_THROW(Fonts::Get().FaceFor(U'A', FontFamily::LatinAndJapanese, FontWeight::Medium), AssetError);
}

} // namespace
} // namespace engine
