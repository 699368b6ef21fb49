/*
 * Runs the life cycle of a view. Show registers events, initialises once, activates the node and
 * records the tweens of the entrance, which IsEntering later asks about. Hide, Uninitialize and
 * destruction all go through Release, which ends what the view held while shown.
 */
#include "Velkit/UI/BaseUIViewController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/IUISystem.h"

#include <algorithm>
#include <iterator>

namespace velkit {

void BaseUIViewController::SetIdentity(Views viewType, bool closeExplicitly) {
    _viewType = viewType;
    _closeExplicitly = closeExplicitly;
}

void BaseUIViewController::Show(const std::any& model) {
    RegisterEvents();
    // The flag is set before Initialize runs, so a Show made from inside it would not initialise
    // again.
    if (!std::exchange(_isInitialized, true)) {
        Initialize();
    }
    SetState(true);
    _entrance = tween::StartedBy([this] { AnimateIn(); });
}

void BaseUIViewController::Hide() {
    Release();
    _entrance.clear();
    SetState(false);
}

bool BaseUIViewController::IsEntering() const {
    return GetNode().IsActiveInHierarchy() && std::ranges::any_of(_entrance, &tween::Tween::IsActive);
}

void BaseUIViewController::EnterWith(const Action& work) {
    // Finished tweens are dropped so that repeated calls do not pile them up; those still running
    // stay and count.
    std::erase_if(_entrance, [](const tween::Tween& tween) { return !tween.IsActive(); });
    std::ranges::move(tween::StartedBy(work), std::back_inserter(_entrance));
}

void BaseUIViewController::Uninitialize() {
    Release();
}

void BaseUIViewController::SetState(bool state) {
    GetNode().SetActive(state);
}

void BaseUIViewController::Initialize() {
    InitializeButtons();
    InitializeTexts();
}

void BaseUIViewController::Close() {
    // The view is hidden only in the callback, so an override of AnimateOut has to invoke it, or
    // the view stays open.
    AnimateOut([this] { Systems().UISystem().HideView(_viewType); });
}

void BaseUIViewController::PlayButtonImpact() {
    // Without the qualifier the name would find this member, and the call would recurse without
    // end.
    velkit::PlayButtonImpact();
}

void BaseUIViewController::OnTap(const Ref<ui::Button>& button, Action handler) {
    velkit::OnTap(*button, *this, std::move(handler));
}

void BaseUIViewController::FollowTheme(IThemeState& listener) {
    ThemeSystem& themes = Systems().ThemeSystem();
    // Remembered so that Release can unsubscribe the same listener.
    _themeListener = listener;
    listener.ApplyTheme(themes.CurrentTheme());
    themes.StateSubscription().Subscribe(listener);
}

void BaseUIViewController::Release() {
    UnregisterEvents();
    _whileShown.Reset();
    // The exchange empties the field, so a second Release, such as destruction after Hide, does
    // not unsubscribe twice.
    if (const Ref<IThemeState> listener = std::exchange(_themeListener, nullptr)) {
        Systems().ThemeSystem().StateSubscription().UnSubscribe(*listener);
    }
}

} // namespace velkit
