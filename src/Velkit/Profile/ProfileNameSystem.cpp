/*
 * Keeps the player's name and two flags about it in memory, and copies all three to saved
 * variables on each change of name. `Initialize` has to run first, since the length limits, the
 * price and the pool of random names come from its config. Validation only reports; storing a name
 * is a separate call.
 */
#include "Velkit/Profile/ProfileNameSystem.h"

#include "engine/core/Utf8.h"

#include <locale>

namespace velkit {

void ProfileNameSystem::Initialize(const velkit::ProfileNameSystemConfig& config) {
    _config = config;
    // Held apart from the config so that a remote price can replace it.
    _nameChangeCost = config.NameChangeCost;
    _username = _dbUsername.GetValue();
    _isNameSet = _dbIsNameSet.GetValue();
    _isNameChosen = _dbIsNameChosen.GetValue();
}

std::string ProfileNameSystem::ShownName() const {
    const bool isDefault = _username.empty() || (!_isNameChosen && _username == DefaultName);
    return isDefault ? Localized(Key::Profile_DefaultName) : _username;
}

void ProfileNameSystem::SetName(std::string username) {
    _username = std::move(username);
    _isNameSet = true;
    _isNameChosen = true;
    SaveData();
}

void ProfileNameSystem::SetDefaultName() {
    _username = DefaultName;
    _isNameSet = true;
    _isNameChosen = false;
    SaveData();
}

void ProfileNameSystem::SaveData() {
    _dbUsername.SetValue(_username);
    _dbIsNameSet.SetValue(_isNameSet);
    _dbIsNameChosen.SetValue(_isNameChosen);
}

bool ProfileNameSystem::ValidateName(std::string_view text, TextData& warningText) const {
    const auto refuse = [&](TextData warning) {
        warningText = std::move(warning);
        return false;
    };
    // Counts code points, not bytes: "José" has length 4, though it takes 5 bytes in UTF-8.
    const auto length = std::ssize(DecodeUtf8(text));
    if (ContainsInvalidCharacters(text)) {
        return refuse(Key::ProfileName_Warning2);
    }
    // The length includes spaces, so a name of blanks alone could meet the minimum; the trim
    // catches it.
    if (Trim(text).empty() || length < _config.MinNameLength) {
        return refuse({Key::ProfileName_Warning1, {_config.MinNameLength}});
    }
    if (length > _config.MaxNameLength) {
        return refuse({Key::ProfileName_Warning3, {_config.MaxNameLength}});
    }
    // The default is no choice, so a player may still take it as their own.
    if (text == _username && (_isNameChosen || _username != DefaultName)) {
        return refuse(Key::ProfileName_Warning4);
    }
    // The text is filled in on success too, so callers must go by the return value.
    warningText = Key::ProfileName_Warning2;
    return true;
}

bool ProfileNameSystem::ContainsInvalidCharacters(std::string_view text) {
    // Built once, on first use. The constructor throws if the system does not have this locale.
    static const std::locale unicode("C.UTF-8");
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t letter) {
        const auto wide = static_cast<wchar_t>(letter);
        return !std::isalnum(wide, unicode) && !std::isspace(wide, unicode);
    });
}

std::string ProfileNameSystem::GenerateRandomUsername() const {
    const auto& names = _config.DefaultNames;
    return names.empty() ? fmt::format("Player{}", Rng().Range(1000, 9999))
                         : names[Rng().Range(0, static_cast<int>(names.size()))];
}

} // namespace velkit
