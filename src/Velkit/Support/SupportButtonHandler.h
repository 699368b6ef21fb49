#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Launches the active support channel.
class SupportButton : public Component {
public:
    virtual void Initialize() {}
    virtual void Show() {}
    virtual void Hide() {}
};

/// Shows the button of whichever support channel is active.
class SupportButtonHandler : public Component {
public:
    static SupportButtonHandler& Create(Node& parent, Vec2 size);

    void Initialize();
    /// Null when no channel is active.
    SupportButton* GetActiveSupportButton() const;
};

} // namespace velkit
