#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Node.h"

namespace velkit {

/// Moves and narrows the free gift's bubble when the streak badge takes room on the play button.
class FreeGiftNotificationView : public Component {
public:
    Ref<ui::Node> ParentRectTransform;
    Ref<ui::Node> BubbleBg;
    float DefaultXPos = 0;
    float AlteredXPos = -48;
    float DefaultBgWidth = 400;
    float AlteredBgWidth = 320;

protected:
    void OnEnable() override;
};

} // namespace velkit
