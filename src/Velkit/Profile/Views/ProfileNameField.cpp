/*
 * Builds the name field and keeps its warning and the save button in step with what is typed.
 * Initialize must come before Reset, Fill and TrySave, since it supplies the save button they rely
 * on. Changes to the text and refused letters both lead to OnChanged, which validates the trimmed
 * name, while TrySave hands that name to the save button and shows a warning if it is invalid.
 */
#include "Velkit/Profile/Views/ProfileNameField.h"

#include "Velkit/Profile/ProfileSystem.h"
#include "Velkit/Profile/ProfileThemeConfigs.h"

namespace velkit {

ProfileNameField& ProfileNameField::Create(Node& parent) {
    auto& column = ui::Column(parent, {.Gap = space::Tight}).FillWidth();
    auto& field = column.Add<ProfileNameField>();
    field._row = ui::Row(column, {.Gap = space::Snug}).FillWidth();

    auto& well = widgets::ProfilePlate(*field._row, &ProfileThemeConfigs::ProfileNameAreaBaseColor, 56)
                     .Named("NameArea")
                     .FillWidth()
                     .Tall(184);
    auto& input = ui::AddTextField(well, "Name", {.Size = textsize::Button}).Stretch({40, 0});
    input.SetHint(widgets::Label(input, Key::ProfileName_Hint,
                                 {.Size = textsize::Button, .Ink = ink::Quiet, .Weight = FontType::Regular})
                      .Stretch());
    widgets::Themed(input, [&input](const ThemeData& theme) {
        input.Label().SetTint(theme.MainProperties.TextColor);
        input.SetCaretColor(theme.Get<ProfileThemeConfigs>().NameFieldCaretColor);
    });
    field._input = input;
    // The box keeps its height of 72 while the caption inside it is hidden, so a warning coming or
    // going does not shift what stands below.
    field._invalidText = widgets::Caption(ui::Box(column).FillWidth().Tall(72), "", ink::Bad).Stretch();
    return field;
}

void ProfileNameField::Initialize(ProfileSaveButton& saveButton, bool isBlankEmpty) {
    _saveButton = saveButton;
    _isBlankEmpty = isBlankEmpty;
    _input->SetCharacterLimit(ProfileSystem::Get().Names().ProfileNameSystemConfig().MaxNameLength);
    _input->SetFilter(*this, [this](char32_t letter) {
        // Accepts code points up to 255: é (233) passes, ł (322) is refused. The flag stays set
        // for OnChanged, which picks the warning by it.
        _isCharacterSupported = letter < 256;
        // A refused letter leaves the text as it was, so the warning is shown now rather than at the next change.
        if (!_isCharacterSupported) {
            OnChanged();
        }
        return _isCharacterSupported;
    });
    _input->OnValueChanged.Subscribe(*this, [this](const std::string&) { OnChanged(); });
}

void ProfileNameField::Reset(std::string_view text) {
    _isCharacterSupported = true;
    _input->SetValue(text);
    // The warning and the button are set after the text, so they override anything OnChanged made
    // of the new value.
    _invalidText->SetActive(false);
    _saveButton->SetInteractable(false);
}

// Unlike Reset, it leaves the warning and the save button to OnChanged, so a filled-in name is
// judged like a typed one.
void ProfileNameField::Fill(std::string_view name) {
    _isCharacterSupported = true;
    _input->SetValue(name);
}

ExecuteResult ProfileNameField::TrySave() {
    TextData warning;
    // Surrounding spaces are dropped: " Ann " is sent as "Ann".
    const ExecuteResult result = _saveButton->TryPerformNameChange(std::string(Trim(_input->Value())), warning);
    _invalidText->SetTextData(warning);
    // Other failures, such as too few coins, hide the warning, as the name itself is not at fault.
    _invalidText->SetActive(result == ExecuteResult::InvalidName);
    return result;
}

void ProfileNameField::OnChanged() {
    const ProfileNameSystem& names = ProfileSystem::Get().Names();
    const std::string_view typed = _input->Value();
    const std::string_view name = Trim(typed);
    TextData warning;
    const bool isValid = names.ValidateName(name, warning);
    // For three spaces the trimmed name is empty but the typed text is not. So they count as empty
    // with _isBlankEmpty and bring no warning; without it, a rejected name is warned about at
    // once, unless the config holds warnings back until the button is tapped.
    const bool isEmpty = _isBlankEmpty ? name.empty() : typed.empty();
    const bool warnsNow = !isEmpty && !names.ProfileNameSystemConfig().DisplayWarningOnButtonClick;

    _saveButton->SetInteractable(isValid);
    _invalidText->SetTextData(_isCharacterSupported ? warning : TextData(Key::ProfileName_Warning5));
    // A refused letter is warned about even if the remaining text is valid, and whatever the
    // config says about waiting for the button.
    _invalidText->SetActive(!_isCharacterSupported || (!isValid && warnsNow));
}

} // namespace velkit
