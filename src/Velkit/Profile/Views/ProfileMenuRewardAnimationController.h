#pragma once

#include "Velkit/Profile/ProfileAssetSubSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Node.h"

namespace velkit {

/// Flies newly won assets in arcs into the profile button.
class ProfileMenuRewardAnimationController : public Component {
public:
    /// An item swells this long before it takes off, and then flies this long to the button.
    static constexpr float BoopSeconds = 0.15f;
    static constexpr float FlightSeconds = 0.75f;

    /// `target` is what bounces; the flight comes from below it, towards the middle of the screen.
    static ProfileMenuRewardAnimationController& Create(Node& parent, ui::Node& target);

    /// With no rewards the sequence is empty.
    tween::Sequence AnimateRewardItems(const std::vector<ProfileAssetReward>& rewards);
    /// Clears away whatever a stopped flight left.
    void Clear();

private:
    tween::Sequence AnimateItem(const ProfileAssetReward& reward, int index, bool isOneOfSeveral);

    Ref<ui::Node> _target;
};

} // namespace velkit
