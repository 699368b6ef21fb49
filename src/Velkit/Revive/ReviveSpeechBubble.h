#pragma once

#include "Velkit/UI/Widgets/Indicators.h"

namespace velkit {

/// A tag on a button that says what the revive gives: so many stars, or so much time, or so many moves.
class ReviveSpeechBubble : public Component {
public:
    /// On the corner of `button`.
    static ReviveSpeechBubble& Create(Node& button);

    /// In place of the coin revive's reward, which it shows whenever it is enabled.
    void SetReward(float amount);

private:
    void OnEnable() override;

    Ref<AdaptiveText> _rewardText;
    Ref<Node> _rewardIcon;
    Ref<AdaptiveText> _rewardTypeText;
};

} // namespace velkit
