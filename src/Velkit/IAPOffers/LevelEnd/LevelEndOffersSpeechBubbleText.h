#pragma once

#include "Velkit/UI/Widgets/AdaptiveText.h"

namespace velkit {

/// A bubble on an offer's card that tells of the revive that comes with it.
class LevelEndOffersSpeechBubbleText : public Component {
public:
    /// Answers the bubble, for placing.
    static ui::Node& Create(Node& parent);

protected:
    void OnEnable() override;

private:
    Ref<AdaptiveText> _rewardAdaptiveText;
    Ref<AdaptiveText> _rewardTypeAdaptiveText;
    Ref<Node> _rewardIcon;
};

} // namespace velkit
