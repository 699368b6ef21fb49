/*
 * Edits a single line of text. The letters are kept decoded, one element per code point, so that
 * the caret and the limit count letters and not bytes; the label holds the same value as UTF-8.
 * Each frame the ticker passes keystrokes to the selected field, edits end in Commit, and Commit
 * updates the label and reports the change. The caret's place is only an index until the next
 * layout pass turns it into a position. One shared Focus makes sure that selecting a field
 * deselects the one before.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/PointerRouter.h"

#include <cmath>

namespace engine::ui {
namespace {

constexpr float BlinkPeriodSeconds = 1.0f;
constexpr float SmallestScale = 0.25f;
/// In ems.
const Vec2 CaretSize{0.07f, 1.1f};

/// The one field that has the keyboard.
struct Focus {
    Ref<TextField> Field;
};

// Covers line breaks, tabs and delete, which can arrive as text but must not end up in the value.
bool IsControl(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
}

} // namespace

// Drives the field once per update, and makes it give up the keyboard when it is disabled.
class TextField::Ticker : public Component {
public:
    explicit Ticker(TextField& field) : _field(field) {}

private:
    void OnUpdate() override { _field.Tick(); }
    void OnDisable() override { _field.Deselect(); }

    TextField& _field;
};

void TextField::Configure(TextStyle style, Color color) {
    style.Wrap = false;
    style.MinScale = SmallestScale;
    // Typed tags are shown as they are, which also keeps caret positions in step with the letters
    // on screen.
    style.Tags = false;
    _label = AddText(*this, "", style, color).Stretch();
    // A child of the label with the default centre anchors, as the label has a centred pivot: an x
    // in the label's space then serves unchanged as the caret's anchored x.
    _caret =
        AddPanel(*_label, {.Tint = color, .Radius = FullyRound}).Size(CaretSize * style.Size).Named("Caret").Hidden();
    Add<Ticker>(*this);
    PointerRouter::Get().OnAnyPress.Subscribe(*this, [this](Node* hit) {
        if (!hit || !hit->IsWithin(*this)) {
            Deselect();
        }
    });
}

const std::string& TextField::Value() const {
    return _label->Content();
}

Text& TextField::Label() const {
    return *_label;
}

void TextField::SetValue(std::string_view value) {
    // Decoding makes a copy first, so the value may be a view of the label's own content, as it is
    // in SetCharacterLimit. The filter is not asked here, only for typed letters.
    _letters = DecodeUtf8(value);
    if (_characterLimit > 0 && Length() > _characterLimit) {
        _letters.resize(_characterLimit);
    }
    Commit(Length());
}

void TextField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    SetValue(Value());
}

void TextField::SetFilter(const Object& owner, std::function<bool(char32_t)> accepts) {
    _filterOwner = owner.GetHandle();
    _filter = std::move(accepts);
}

void TextField::SetCaretPosition(int position) {
    // Clamping lets the arrow keys step past either end without a check of their own. Restarting
    // the blink shows the caret at once after a move.
    _caretPosition = Clamp(position, 0, Length());
    _blinkSeconds = 0;
    InvalidateLayout();
}

void TextField::SetCaretColor(Color color) {
    _caret->SetTint(color);
}

void TextField::SetHint(Text& hint) {
    _hint = hint;
    _hint->SetActive(_letters.empty());
    InvalidateLayout();
}

void TextField::Select() {
    if (std::exchange(_isSelected, true)) {
        return;
    }
    // The other field has to go first: its Deselect clears the focus and switches text input off,
    // which would undo the lines below.
    if (const Ref<TextField> other = AppLocal<Focus>().Field) {
        other->Deselect();
    }
    AppLocal<Focus>().Field = *this;
    Input::Get().SetWantsText(true);
    SetCaretPosition(Length());
    OnSelected.Fire();
}

void TextField::Deselect() {
    if (std::exchange(_isSelected, false)) {
        AppLocal<Focus>().Field = nullptr;
        Input::Get().SetWantsText(false);
        _caret->SetActive(false);
        OnDeselected.Fire();
    }
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (!AnswersTaps()) {
        return;
    }
    // The tap that selects the field leaves the caret at the end; later ones place it.
    if (_isSelected) {
        const float x = Canvas::Of(*this)->ScreenToLocal(*_label, event.Position).x;
        int position = 0;
        // The caret goes to the nearer side of the letter that was hit. With caret places at 0, 10
        // and 30, a tap at 18 passes the first middle, 5, but not the second, 20, and gives
        // position 1.
        while (position < Length() && x > (_label->CaretX(position) + _label->CaretX(position + 1)) / 2) {
            ++position;
        }
        SetCaretPosition(position);
    }
    Select();
    OnClick.Fire();
}

void TextField::OnLayout(Axis) {
    const bool showsHint = _hint && _letters.empty();
    // While the hint shows, the caret stands before its first letter instead of where the empty
    // label would put it.
    _caret->SetAnchoredX(showsHint ? _hint->CaretX(0) : _label->CaretX(_caretPosition));
}

void TextField::Tick() {
    for (const Keystroke& stroke : Input::Get().Keystrokes()) {
        // Enter, Escape or a listener can deselect the field halfway through, and the remaining
        // strokes are then not its own.
        if (!_isSelected) {
            break;
        }
        for (const char32_t letter : DecodeUtf8(stroke.Text)) {
            Type(letter);
        }
        PressKey(stroke.Key);
    }
    if (_isSelected) {
        // Unscaled time keeps the blink at its pace when the game is slowed or paused. The caret
        // shows for the first half second of each period.
        _blinkSeconds = std::fmod(_blinkSeconds + Time::UnscaledDelta(), BlinkPeriodSeconds);
        _caret->SetActive(true);
        _caret->SetShown(_blinkSeconds < BlinkPeriodSeconds / 2);
    }
}

void TextField::Type(char32_t letter) {
    // A filter lapses with its owner; after that only control characters and the limit hold
    // letters back.
    const auto filter = _filterOwner.IsAlive() ? _filter : nullptr;
    if (IsControl(letter) || (filter && !filter(letter)) || (_characterLimit > 0 && Length() >= _characterLimit)) {
        return;
    }
    _letters.insert(_caretPosition, 1, letter);
    Commit(_caretPosition + 1);
}

void TextField::PressKey(EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        return Erase(_caretPosition - 1);
    case EditKey::Delete:
        return Erase(_caretPosition);
    case EditKey::Left:
        return SetCaretPosition(_caretPosition - 1);
    case EditKey::Right:
        return SetCaretPosition(_caretPosition + 1);
    case EditKey::Home:
        return SetCaretPosition(0);
    case EditKey::End:
        return SetCaretPosition(Length());
    case EditKey::Enter:
    case EditKey::Escape:
        return Deselect();
    case EditKey::None:
        return;
    }
}

void TextField::Erase(int position) {
    // Backspace at the start asks for -1 and Delete at the end for Length(), and both do nothing.
    // With the caret at 3, Backspace removes letter 2 and leaves the caret at 2, while Delete
    // removes letter 3 and leaves it at 3.
    if (position >= 0 && position < Length()) {
        _letters.erase(position, 1);
        Commit(position);
    }
}

void TextField::Commit(int caretPosition) {
    // The letters must be changed before this call, as the position is clamped to their new count.
    // The caret is set before listeners hear of the change, so one that calls SetValue has the
    // last word.
    SetCaretPosition(caretPosition);
    const std::string value = EncodeUtf8(_letters);
    if (_hint) {
        _hint->SetActive(_letters.empty());
    }
    if (value != Value()) {
        _label->SetContent(value);
        OnValueChanged.Fire(value);
    }
}

TextField& AddTextField(engine::Node& parent, std::string_view name, const TextStyle& style, Color color) {
    auto& field = parent.AddChild<TextField>(std::string(name));
    // Creates the label and the caret, which the other methods use without a check, so it has to
    // come before any of them.
    field.Configure(style, color);
    return field;
}

} // namespace engine::ui
