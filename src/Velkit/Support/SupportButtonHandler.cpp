/*
 * Puts a help desk button and a mail button in the same place and shows the one that fits the
 * active support channel. Create builds both, and Initialize chooses between them once the channel
 * can be asked for. The help desk button also follows the unread count, between its Show and Hide.
 */
#include "Velkit/Support/SupportButtonHandler.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Support/SupportSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"

namespace velkit {

void SupportButton::Initialize() {
    // The component must sit on a button's node: the cast to a reference throws on another kind.
    dynamic_cast<ui::Button&>(GetNode()).OnClick.Subscribe(*this, [] {
        PlayButtonImpact();
        // Looked up at the tap, so the button launches the channel active then, and does nothing
        // if there is none.
        if (CustomerSupport* channel = Systems().SupportSystem().CustomerSupport()) {
            channel->Launch();
        }
    });
}

void HelpDeskSupportButton::Initialize() {
    SupportButton::Initialize();
    // Gives null both when there is no channel and when the channel is the mail.
    _helpDeskSupport = dynamic_cast<HelpDeskSupport*>(Systems().SupportSystem().CustomerSupport());
    if (_helpDeskSupport) {
        _helpDeskSupport->RequestUnreadCount();
    } else {
        Log::Error("CustomerSupport is not set to HelpDeskSupport");
    }
}

void HelpDeskSupportButton::Show() {
    // Subscribed before the request below, so its answer is not missed. Hide ends the
    // subscription.
    _helpDeskSupport->StateSubscription().Subscribe(*this);
    if (_helpDeskSupport->MessageCount() <= 0) {
        _helpDeskSupport->RequestUnreadCount();
    }
    // Subscribers hear of changes only, so the count already known has to be drawn here.
    MessageCountUpdated(_helpDeskSupport->MessageCount());
}

void HelpDeskSupportButton::MessageCountUpdated(int count) {
    _badge->Label->SetText(std::to_string(count));
    // A count of 0 hides the badge instead of showing a zero.
    SetNotificationState(count > 0);
}

SupportButtonHandler& SupportButtonHandler::Create(Node& parent, Vec2 size) {
    auto& place = ui::Box(parent).Size(size.x, size.y);
    auto& desk = widgets::Button(place, "Support", Key::GameSettings_Support, Surface::Inset, {size, "icons/chat"});
    auto& mail = widgets::Button(place, "Support", Key::GameSettings_Support, Surface::Inset, {size, "icons/mail"});
    auto& badge = widgets::TextBadge(desk, "", UIColor::Red).At(Anchor::TopRight, {-16, -16}, Anchor::Center);

    auto& handler = place.Add<SupportButtonHandler>();
    handler._helpDeskBtn = desk.Add<HelpDeskSupportButton>(badge);
    handler._emailSupportBtn = mail.Add<SupportButton>();
    return handler;
}

void SupportButtonHandler::Initialize() {
    if (const CustomerSupport* channel = Systems().SupportSystem().CustomerSupport()) {
        // Without a channel this stays null, so both buttons and the place that holds them are
        // hidden below.
        _activeButton = channel->Type() == SupportType::HelpDesk ? _helpDeskBtn : _emailSupportBtn;
    }
    for (const auto& button : {_helpDeskBtn, _emailSupportBtn}) {
        button->GetNode().SetActive(button == _activeButton);
    }
    GetNode().SetActive(static_cast<bool>(_activeButton));
}

} // namespace velkit
