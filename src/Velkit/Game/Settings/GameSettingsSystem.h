#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Opens the settings popup and flips its switches.
class GameSettingsSystem : public Object {
public:
    void ShowSettingsView();
    void HideSettingsView();
};

} // namespace velkit
