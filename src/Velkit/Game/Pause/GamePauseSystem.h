#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Opens the pause popup and answers its buttons.
class GamePauseSystem : public Object {
public:
    void Initialize();
    void ShowPauseView();
    void HidePauseView(bool resume);
};

} // namespace velkit
