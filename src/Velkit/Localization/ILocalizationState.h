#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Something that shows its texts again when the language changes.
class ILocalizationState {
public:
    virtual ~ILocalizationState() = default;
    virtual void ApplyLanguage() = 0;
};

} // namespace velkit
