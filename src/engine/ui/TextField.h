#pragma once

#include "engine/input/Keystroke.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Button.h"

#include <functional>

namespace engine::ui {

class Panel;
class Text;

/// One line that the player types into. It draws only its text and caret, and shrinks the text
/// to fit. A tap selects it; Enter, Escape, a touch elsewhere or hiding it ends that.
class TextField : public Placeable<TextField, Button> {
public:
    Signal<const std::string&> OnValueChanged;
    Signal<> OnSelected;
    Signal<> OnDeselected;

    /// Once, before anything else. AddTextField does it.
    void Configure(TextStyle style, Color color);

    const std::string& Value() const;
    /// Cuts it to the limit, and puts the caret at its end. The filter is for typing only.
    void SetValue(std::string_view value);
    /// In letters; 0 is no limit.
    void SetCharacterLimit(int limit);
    /// Is asked about each typed letter, and refuses it by returning false.
    void SetFilter(const Object& owner, std::function<bool(char32_t)> accepts);

    /// The number of letters before the caret.
    int CaretPosition() const { return _caretPosition; }
    void SetCaretPosition(int position);
    void SetCaretColor(Color color);
    /// A text over the field, as large as it, that shows while the field is empty, with the caret at its start.
    void SetHint(Text& hint);
    Text& Label() const;

    bool IsSelected() const { return _isSelected; }
    void Select();
    void Deselect();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnLayout(Axis axis) override;

private:
    class Ticker;

    void Tick();
    void Type(char32_t letter);
    void PressKey(EditKey key);
    void Erase(int position);
    void Commit(int caretPosition);
    int Length() const { return static_cast<int>(_letters.size()); }

    std::u32string _letters;
    int _caretPosition = 0;
    int _characterLimit = 0;
    Handle _filterOwner;
    std::function<bool(char32_t)> _filter;
    Ref<Text> _label;
    Ref<Text> _hint;
    Ref<Panel> _caret;
    float _blinkSeconds = 0;
    bool _isSelected = false;
};

TextField& AddTextField(engine::Node& parent, std::string_view name, const TextStyle& style = {}, Color color = {});

} // namespace engine::ui
