#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/UI/Feedback/ButtonsAnimationContoller.h"
#include "engine/ui/Node.h"

namespace velkit {

class IAPOfferButtonsController;
class LiveOpsButtonsController;

/// The two columns at the sides of the home page, which hold the buttons of the events and the offers.
class MainMenuButtonsController : public Component {
public:
    static MainMenuButtonsController& Create(Node& page);

    void Initialize();
    void Show(LoadHomeContextType contextType);
    void Hide();
    void PlayLiveOpsButtonCollectionAnimations(LoadHomeContextType contextType);

    void SlideIn() { _buttonsAnimationContoller->SlideIn(); }
    void SlideOut() { _buttonsAnimationContoller->SlideOut(); }
    void ForceSlideOut() { _buttonsAnimationContoller->ForceSlideOut(); }

private:
    Ref<ui::Node> _leftContainer;
    Ref<ui::Node> _rightContainer;
    Ref<LiveOpsButtonsController> _liveOpsButtonsController;
    Ref<IAPOfferButtonsController> _fullScreenOfferButtonsController;
    Ref<ButtonsAnimationContoller> _buttonsAnimationContoller;
};

} // namespace velkit
