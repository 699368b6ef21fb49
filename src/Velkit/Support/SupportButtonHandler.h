#pragma once

#include "Velkit/Support/HelpDeskSupport.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

/// Launches the active support channel. It sits on its button's node.
class SupportButton : public Component {
public:
    virtual void Initialize();
    virtual void Show() {}
    virtual void Hide() {}
};

/// Also counts the agents' unread replies on a badge.
class HelpDeskSupportButton final : public SupportButton, public IHelpDeskState {
public:
    explicit HelpDeskSupportButton(Badge& badge) : _badge(badge) {}

    void Initialize() override;
    void Show() override;
    void Hide() override { _helpDeskSupport->StateSubscription().UnSubscribe(*this); }
    void MessageCountUpdated(int count) override;
    void SetNotificationState(bool isShown) { _badge->SetActive(isShown); }

private:
    Ref<Badge> _badge;
    Ref<HelpDeskSupport> _helpDeskSupport;
};

/// Shows the button of whichever support channel is active.
class SupportButtonHandler : public Component {
public:
    static SupportButtonHandler& Create(Node& parent, Vec2 size);

    void Initialize();
    /// Null when no channel is active.
    SupportButton* GetActiveSupportButton() const { return _activeButton.Get(); }

private:
    Ref<SupportButton> _helpDeskBtn;
    Ref<SupportButton> _emailSupportBtn;
    Ref<SupportButton> _activeButton;
};

} // namespace velkit
