#pragma once

#include "Velkit/Localization/TextData.h"
#include "Velkit/Profile/ProfileConfigs.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// The player's name, and the rules for a new one.
class ProfileNameSystem {
public:
    void Initialize(const velkit::ProfileNameSystemConfig& config);

    const velkit::ProfileNameSystemConfig& ProfileNameSystemConfig() const { return _config; }
    const std::string& Username() const { return _username; }
    void SetName(std::string username);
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
    velkit::ProfileNameSystemConfig _config;
    std::string _username;
    bool _isNameSet = false;
    int _nameChangeCost = 0;
};

} // namespace velkit
