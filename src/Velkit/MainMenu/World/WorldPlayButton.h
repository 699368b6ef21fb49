#pragma once

#include "Velkit/MainMenu/BasePlayButton.h"

namespace velkit {

/// The world home page's play button: the level's number and its difficulty.
class WorldPlayButton : public BasePlayButton {
public:
    using BasePlayButton::BasePlayButton;
};

} // namespace velkit
