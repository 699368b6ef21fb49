#pragma once

#include "Velkit/Localization/TextData.h"
#include "Velkit/Profile/ProfileConfigs.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// The player's name, and the rules for a new one.
class ProfileNameSystem {
public:
    static constexpr std::string_view DefaultName = "You";

    void Initialize(const velkit::ProfileNameSystemConfig& config);

    const velkit::ProfileNameSystemConfig& ProfileNameSystemConfig() const { return _config; }
    /// The name as saved. A player who has chosen none is saved as `DefaultName`.
    const std::string& Username() const { return _username; }
    /// The name to show: the one the player chose, or the default in the game's language.
    std::string ShownName() const;
    /// A name the player typed or picked.
    void SetName(std::string username);
    /// What a player who closes the naming screen without a name is called.
    void SetDefaultName();
    void SaveData();
    int NameChangeCost() const { return _nameChangeCost; }
    void SetNameChangeCost(int coins) { _nameChangeCost = coins; }

    /// Writes the first rule that the name breaks into `warningText`; for a good name, the standing hint.
    bool ValidateName(std::string_view text, TextData& warningText) const;
    /// Anything but letters of any script, digits and white space.
    static bool ContainsInvalidCharacters(std::string_view text);
    std::string GenerateRandomUsername() const;

    bool CanShowNotification() const { return !_isNameSet; }
    /// For this run only.
    void ClearNotification() { _isNameSet = true; }

private:
    DBString _dbUsername{"Username"};
    DBBool _dbIsNameSet{"IsNameSet"};
    /// False for the default name, which is then shown in the game's language. Saves from before it was kept
    /// read as false, so a saved `DefaultName` counts as the default.
    DBBool _dbIsNameChosen{"IsNameChosen"};
    velkit::ProfileNameSystemConfig _config;
    std::string _username;
    bool _isNameSet = false;
    bool _isNameChosen = false;
    int _nameChangeCost = 0;
};

} // namespace velkit
