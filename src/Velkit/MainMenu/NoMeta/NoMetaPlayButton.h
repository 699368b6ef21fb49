#pragma once

#include "Velkit/MainMenu/BasePlayButton.h"

namespace velkit {

/// The plain home page's play button, which only warns of a hard level.
class NoMetaPlayButton : public BasePlayButton {
public:
    using BasePlayButton::BasePlayButton;
};

} // namespace velkit
