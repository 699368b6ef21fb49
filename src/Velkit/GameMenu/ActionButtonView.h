/*
 * Declares a navigation button and the nodes it animates. The view keeps its own copy of the
 * references, and its state lies in the nodes, the recorded height and one sequence.
 */
#pragma once

#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Sequence.h"

namespace velkit {

struct ThemeData;

// ComingSoon is 3 although its tab stands at place 2, so a kind must not be used as an index into
// the bar.
NAMED_ENUM(ActionButton, Market, Home, ComingSoon = 3);

struct ActionButtonRefs {
    Ref<ui::Button> Button;
    Ref<ui::Image> DefaultIcon;
    /// Rises when the page is chosen, with the tab, its icon and its label.
    Ref<ui::Node> ActiveContainer;
    Ref<Slab> ActiveImageBg;
    Ref<ui::Node> ActiveIcon;
    Ref<AdaptiveText> LabelText;
    Ref<Badge> Notification;
    Ref<Animator> IconAnimator;
};

/// One button of the navigation bar.
class ActionButtonView : public Component {
public:
    ActionButtonView(ActionButton kind, const ActionButtonRefs& refs) : _kind(kind), _refs(refs) {}

    ActionButton Kind() const { return _kind; }
    ui::Node& GetDefaultContainer() const { return *_refs.DefaultIcon; }

    void Initialize();
    /// `action` follows the standard feedback.
    void RegisterEvents(Action action);
    void UnRegisterEvents() { _listeners.Reset(); }
    void ApplyTheme(const ThemeData& theme);

    tween::Sequence SetButtonActive();
    void ResetButton();
    void ForceReset();
    Tween Move(bool moveIn);
    void ForceMove(bool moveIn) { _refs.ActiveContainer->SetAnchoredY(HeightFor(moveIn)); }

    void UpdateNotificationState(int count);
    // Goes through a different switch from the interactable one, which marks the chosen tab.
    void SetClickState(bool state) { _refs.Button->SetEnabled(state); }

private:
    float HeightFor(bool isIn) const;

    ActionButton _kind;
    ActionButtonRefs _refs;
    // Raised height of the container; 0 until Initialize has run.
    float _defaultHeight = 0;
    tween::Sequence _actionButtonSequence;
    // Holds the tap subscription, so resetting it drops the action.
    Scope _listeners;
};

} // namespace velkit
