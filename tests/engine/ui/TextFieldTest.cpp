/*
 * Checks a text field's focus, editing and caret by feeding letters and keys to the input and
 * stepping a frame. The fixture logs selection and deselection in Heard, so tests can compare
 * their order with that of value changes.
 */
#include "engine/ui/TextField.h"

#include "UiTest.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

class TextFieldTest : public UiTest {
protected:
    TextFieldTest() {
        Field.OnSelected.Subscribe(Owner, [this] { Heard += "selected "; });
        Field.OnDeselected.Subscribe(Owner, [this] { Heard += "deselected "; });
    }

    void Type(std::string_view text) {
        Input::Get().Type(text);
        Step();
    }

    // The keys arrive within a single frame, so the field must handle them in order and not just
    // the last.
    void PressKeys(std::initializer_list<EditKey> keys) {
        for (const EditKey key : keys) {
            Input::Get().PressKey(key);
        }
        Step();
    }

    TextField& Field = AddTextField(Screen, "Name").Size(600, 160);
};

TEST_F(TextFieldTest, ItHasTheKeyboardFromATapUntilATouchElsewhereOrHiding) {
    // Nothing is selected yet, so these letters must be lost rather than kept for later.
    Type("no");
    Tap({0, 0});
    Type("yes");
    EXPECT_TRUE(Input::Get().WantsText());
    Tap({0, 900});
    Type("no");
    EXPECT_EQ(Field.Value(), "yes");

    Field.Select();
    Field.SetActive(false);
    EXPECT_FALSE(Input::Get().WantsText());
    EXPECT_EQ(Heard, "selected deselected selected deselected ");
}

TEST_F(TextFieldTest, TheLimitAndTheEditingKeysCountLettersNotBytes) {
    Field.SetCharacterLimit(4);
    Field.Select();
    // The line break is dropped and the limit of four letters cuts off the c, although the four
    // kept take ten bytes.
    Type("é\n矢🏹bc");
    EXPECT_EQ(Field.Value(), "é矢🏹b");

    // Left and Backspace remove the whole bow symbol. At the start, Backspace does nothing and
    // Delete takes the é.
    PressKeys({EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Delete});
    // A lone byte that is not valid UTF-8 becomes a question mark.
    Type("\xE7");
    EXPECT_EQ(Field.Value(), "?矢b");

    Field.SetValue("ñandúes");
    EXPECT_EQ(Field.Value(), "ñand");
}

TEST_F(TextFieldTest, ARefusedLetterChangesNothing) {
    Field.SetFilter(Owner, [](char32_t letter) { return letter < 256; });
    Field.OnValueChanged.Subscribe(Owner, [this](const std::string& value) { Heard += value + " "; });
    Field.Select();
    Type("a矢é");
    // Each accepted letter is reported on its own, and the refused one causes no report.
    EXPECT_EQ(Heard, "selected a aé ");
}

TEST_F(TextFieldTest, TheCaretMovesPastASpaceAtTheEnd) {
    const engine::Node& caret = *Field.FindDescendant("Caret");
    Field.Select();
    Type("a");
    const float before = caret.LocalPosition().x;
    Type(" ");
    // A space has no visible shape, so a caret placed by the drawn letters alone would stay put.
    EXPECT_GT(caret.LocalPosition().x, before + 5);
}

TEST_F(TextFieldTest, ALongLineShrinksToFitAndASecondTapPlacesTheCaret) {
    Field.SetValue(std::string(20, 'W'));
    Tap({0, 0});
    // The first tap only selects and leaves the caret at the end.
    EXPECT_EQ(Field.CaretPosition(), 20);
    EXPECT_LE(Field.Label().TextExtent().x, 600);

    Tap({-150, 0});
    // -150 is a quarter of the way along a field 600 wide, so the caret goes after 5 of 20 equal
    // letters.
    EXPECT_EQ(Field.CaretPosition(), 5);
}

TEST_F(TextFieldTest, AHintShowsWhileTheFieldIsEmptyWithTheCaretAtItsStart) {
    Text& hint = AddText(Field, "Type a name").Stretch();
    Field.SetHint(hint);
    const engine::Node& caret = *Field.FindDescendant("Caret");
    Field.Select();
    Step();
    EXPECT_TRUE(hint.IsActive());
    EXPECT_NEAR(caret.LocalPosition().x, hint.CaretX(0), 1) << "the caret stands in the middle of the hint";

    Type("Al");
    EXPECT_FALSE(hint.IsActive());
    PressKeys({EditKey::Backspace, EditKey::Backspace});
    EXPECT_TRUE(hint.IsActive());
    // Setting the value from code has to hide the hint just as typing does.
    Field.SetValue("Bo");
    EXPECT_FALSE(hint.IsActive());
}

} // namespace
} // namespace engine::ui
