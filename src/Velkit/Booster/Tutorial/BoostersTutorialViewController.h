#pragma once

#include "Velkit/Booster/BoostersTutorialDataModel.h"
#include "engine/ui/Node.h"

namespace velkit {

/// The hand that shows a `BoostersTutorialController`'s taps. Whoever hosts it passes the events on.
class BoostersTutorialViewController : public Component {
public:
    /// `parent` lies on a canvas.
    static BoostersTutorialViewController& Create(Node& parent);

    void Initialize() { InitializeEvents(); }
    void OnShowBoostersTutorialEvent(const BoostersTutorialDataModel& boostersTutorialDataModel);
    void BoostersTapTutorial(Vec2 screenPosition);
    void OnBoostersTutorialCompletedEvent();

protected:
    virtual void InitializeEvents() {}

private:
    Ref<ui::Node> _container;
    Ref<ui::Node> _handsContainer;
};

} // namespace velkit
