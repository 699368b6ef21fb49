#pragma once

#include "Velkit/Kit.h"

namespace velkit {

struct SeasonalThemeData;

/// Something that redecorates itself when the season changes.
class ISeasonalThemeState {
public:
    virtual ~ISeasonalThemeState() = default;
    virtual void ApplySeasonalTheme(const SeasonalThemeData& themeData) = 0;
};

} // namespace velkit
