#pragma once

#include "Velkit/UI/UIViewDataModel.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine::ui {
class Button;
}

namespace velkit {

class IThemeState;

/// The life cycle that every view shares. Derive from `BasePopUpView`, `BaseFullScreenView` or `BaseResourceView`,
/// and override only the steps the view needs.
class BaseUIViewController : public Component {
public:
    Views ViewType() const { return _viewType; }
    /// `HideAllViews` leaves such a view open.
    bool CloseExplicitly() const { return _closeExplicitly; }
    void SetIdentity(Views viewType, bool closeExplicitly);

    /// Registers events, initialises the first time, activates and animates in.
    /// A view that takes a model reads it, then calls this.
    virtual void Show(const std::any& model = {});
    virtual void Hide();
    /// Whether the view is still coming in: a tween that its `AnimateIn` started runs on. A view whose entrance goes
    /// on past those, or does without tweens, says so by overriding this.
    virtual bool IsEntering() const;
    /// Called before a reload destroys the view.
    virtual void Uninitialize();

    void SetState(bool state);

    /// This view as the class or interface `T`; throws when it is not one.
    template <class T> T& As() { return dynamic_cast<T&>(*this); }

protected:
    /// On every `Show`.
    virtual void RegisterEvents() {}
    /// On every `Hide`, and when the view is destroyed.
    virtual void UnregisterEvents() {}
    /// Once, on the first `Show`: `InitializeButtons`, then `InitializeTexts`.
    virtual void Initialize();
    virtual void InitializeButtons() {}
    virtual void InitializeTexts() {}
    virtual void AnimateIn() {}
    virtual void AnimateOut(Action onComplete = {}) { Invoke(onComplete); }

    /// Animates out and takes the view off the UI system's list.
    void Close();
    /// The standard answer to a tap: a light haptic impact, then the click.
    static void PlayButtonImpact();
    /// Has a tap on `button` play the standard feedback and then run `handler`.
    void OnTap(const Ref<ui::Button>& button, Action handler);
    /// Applies the current theme to `listener` (the view itself, as a rule) now, and on every change until `Hide`.
    void FollowTheme(IThemeState& listener);
    /// An owner for tweens, delayed calls and subscriptions that must end when the view is hidden.
    Object& WhileShown() { return _whileShown; }
    /// For a part of the entrance that starts outside `AnimateIn`, such as a panel shown after its view: the tweens
    /// that `work` starts count as the view's entrance too, until it is hidden.
    void EnterWith(const Action& work);

    void OnDestroy() override { Release(); }

private:
    void Release();

    Views _viewType = Views::MainMenu;
    bool _closeExplicitly = false;
    bool _isInitialized = false;
    Scope _whileShown;
    std::vector<tween::Tween> _entrance;
    Ref<IThemeState> _themeListener;
};

} // namespace velkit
