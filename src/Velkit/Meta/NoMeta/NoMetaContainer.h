#pragma once

#include "Velkit/Meta/BaseMetaContainer.h"

namespace velkit {

/// What stands in the home page's meta panel when there is no meta: nothing, kept hidden.
class NoMetaContainer : public BaseMetaContainer {
public:
    void Initialize() override {}
    void ApplyTheme(ThemeType /*theme*/) override {}
    void PlayButtonClicked() override;
};

} // namespace velkit
