#pragma once

#include "publisher/core/ITovoModule.h"

namespace publisher {

/// Texts by two-letter language code, in capitals.
using LocalizedValues = std::optional<OrderedMap<std::string, std::string>>;

/// The record "privacyPolicy" of the global configuration.
struct PrivacyPolicyUpdateConfig {
    bool Enable = false;
    std::string Id;
    LocalizedValues Header;
    LocalizedValues Details;
    LocalizedValues ViewPolicyButton;
    std::string Url;
    /// When the policy starts, as "yyyy-MM-dd".
    std::string Date;
    RECORD_FIELDS(Enable, Id, Header, Details, ViewPolicyButton, Url, Date);
};

} // namespace publisher
