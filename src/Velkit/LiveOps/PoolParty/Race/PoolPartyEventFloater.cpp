/*
 * Shows a speech bubble that points at one part of the race screen. Show remembers the target,
 * lays the bubble out around it, picks the text and grows the bubble from the notch; Hide forgets
 * the target again. One bubble serves several buttons, so opening it for another target moves it
 * there.
 */
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyEventFloater.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"

namespace velkit {

PoolPartyEventFloater& PoolPartyEventFloater::Create(ui::Node& parent) {
    return Instantiate<PoolPartyEventFloater, ui::Node>(parent, "Floater",
                                                        [](ui::Node& root, PoolPartyEventFloater& floater) {
                                                            // Zero size makes the root a mere point, so scaling
                                                            // it makes the bubble grow out of that point.
                                                            floater._containerRect = root.Size(0).Hidden();
                                                            floater._bubble = widgets::Bubble(root, "", 840);
                                                        });
}

void PoolPartyEventFloater::Show(FloaterViewReason reason, ui::Node& rect, FloaterNotchPosition notchPosition,
                                 bool autoHide) {
    if (_currentShowRect.Get() == &rect) {
        Hide();
        return;
    }
    // Set before SetupUI, which reads the target's rectangle from it.
    _currentShowRect = rect;
    SetupUI(notchPosition);
    _bubble->Label->SetTextData(TextFor(reason));
    _containerRect->Scaled(0).SetActive(true);
    tween::Scale(_containerRect, 1.0f, 0.2f).Ease(Ease::OutBack);
    // Without this, the timer of an earlier bubble would close the new one too soon.
    _hideTween.Kill();
    if (autoHide) {
        _hideTween = tween::DelayedCall(*this, 2, [this] { Hide(); });
    }
}

void PoolPartyEventFloater::Hide() {
    _hideTween.Kill();
    // Cleared so that the next request for the same target opens the bubble instead of hiding it.
    _currentShowRect = nullptr;
    _containerRect->SetActive(false);
}

void PoolPartyEventFloater::SetupUI(FloaterNotchPosition notchPosition) {
    constexpr float NotchAside = 250;
    constexpr float NotchLength = 48;
    const bool hangs = notchPosition == FloaterNotchPosition::InvertCenter;
    float notchX = 0;
    if (notchPosition == FloaterNotchPosition::Left || notchPosition == FloaterNotchPosition::Right) {
        notchX = notchPosition == FloaterNotchPosition::Left ? -NotchAside : NotchAside;
    }
    const Anchor edge = hangs ? Anchor::Top : Anchor::Bottom;
    const float away = hangs ? -1.0f : 1.0f;
    // The bubble shifts against its notch, which keeps the tip on the target: a left notch at -250
    // moves the bubble 250 to the right. A hanging bubble sits 48 below the point, the others 48
    // above.
    _bubble->At(Anchor::Center, {-notchX, away * NotchLength}, edge);
    _bubble->Notch->At(edge, {notchX, away * -8}, Anchor::Center).Turned(hangs ? 180.0f : 0.0f);

    // Measured in the parent's space, where the container is positioned; the point goes to the
    // middle of the target's lower edge if the bubble hangs, otherwise of its upper edge.
    const Rect target = _currentShowRect->RectIn(*GetNode().Parent());
    _containerRect->SetLocalPosition({target.Center().x, hangs ? target.Min.y : target.Max.y, 0});
}

TextData PoolPartyEventFloater::TextFor(FloaterViewReason reason) const {
    // The participant count is the one last given to Initialize, and 0 before that.
    switch (reason) {
    case FloaterViewReason::StartPoint:
        return {Key::PoolPartyEventFloater_FTUEStep1, {_participantsCount}};
    case FloaterViewReason::Players:
        return {Key::PoolPartyEventFloater_Players, {_participantsCount}};
    case FloaterViewReason::Waypoint:
        return Systems().LiveOpsSystem().Get<PoolPartySystem>().PoolPartyTextsData().TutorialProgressInfoText;
    case FloaterViewReason::Reward:
        return Key::PoolPartyEventFloater_Reward;
    default:
        return "No valid floater reason found!";
    }
}

PoolPartyFloaterButton::PoolPartyFloaterButton(ui::Button& button, PoolPartyEventFloater& floater,
                                               FloaterViewReason reason, FloaterNotchPosition notch) {
    // The handler keeps references to both button and floater, so they must live as long as it can
    // be called.
    OnTap(button, floater, [&button, &floater, reason, notch] { floater.Show(reason, button, notch, true); });
}

} // namespace velkit
