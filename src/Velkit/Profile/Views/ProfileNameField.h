#pragma once

#include "Velkit/Profile/Views/ProfileSaveButton.h"
#include "engine/ui/TextField.h"

namespace velkit {

/// The field of the two name popups, with a hint while it is empty and the warning under it. It keeps their save button
/// in step with the rules.
class ProfileNameField : public Component {
public:
    /// The field is named "Name". Buttons added to `Row()` stand beside it.
    static ProfileNameField& Create(Node& parent);

    /// With `isBlankEmpty`, a text of spaces alone is as quiet as an empty one; without it, it is warned about as
    /// soon as it is typed.
    void Initialize(ProfileSaveButton& saveButton, bool isBlankEmpty);
    ui::TextField& Input() const { return *_input; }
    ui::Node& Row() const { return *_row; }

    /// Begins again from this text, with no warning and saving off.
    void Reset(std::string_view text);
    /// Writes a name as if the player had.
    void Fill(std::string_view name);
    /// Tries to save what is typed, and shows the warning if that is no name.
    ExecuteResult TrySave();

private:
    void OnChanged();

    Ref<ui::Node> _row;
    Ref<ui::TextField> _input;
    Ref<AdaptiveText> _invalidText;
    Ref<ProfileSaveButton> _saveButton;
    bool _isCharacterSupported = true;
    bool _isBlankEmpty = false;
};

} // namespace velkit
