#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"

namespace velkit {

class BaseLiveOpsButton;

/// Keeps the events' buttons in the two columns of the home page.
class LiveOpsButtonsController : public Component {
public:
    void Initialize(Node& rightContainer, Node& leftContainer);
    BaseLiveOpsButton& CreateAndRegisterButton(const Template<BaseLiveOpsButton>& buttonTemplate);
    /// Locked buttons gather at the top of their column.
    void Show(LoadHomeContextType context);
    void Hide();
    /// Starts the buttons' animations one after another, and lets the home page's queue go on meanwhile.
    void PlayButtonCollectionAnimation(LoadHomeContextType context);

private:
    float _delayPerBtnAnimations = 0.35f;
    std::vector<Ref<BaseLiveOpsButton>> _liveOpsButtons;
    Ref<Node> _leftContainer;
    Ref<Node> _rightContainer;
    Scope _whileShown;
};

} // namespace velkit
