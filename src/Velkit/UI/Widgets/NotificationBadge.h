#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Sequence.h"

namespace velkit {

struct NotificationBadgeConfig {
    float DelayBetweenBounces = 1.35f;
    float JumpDuration = 0.13f;
    float SettleScaleDuration = 0.1f;
    float JumpPosDuration = 0.13f;
    float FallPosDuration = 0.2f;
    float JumpRotationDuration = 0.13f;
    float FallRotationDuration = 0.2f;
    Vec3 FirstJumpScale{1.1f, 1.3f, 1.1f};
    /// The heights are anchored positions, not offsets.
    float FirstJumpHeight = -21;
    float FirstJumpRotationZ = -17;
    Vec3 SecondJumpScale{1.2f, 1.4f, 1.1f};
    float SecondJumpHeight = -16;
    float SecondJumpRotationZ = -3.3f;
    Vec3 ThirdJumpScale{1.1f, 1.2f, 1.1f};
    float ThirdJumpHeight = -27.4f;
    float ThirdJumpRotationZ = -16;
    Ease AnimationEase = Ease::Linear;
};

/// Bounces its node, again and again, for as long as it is shown.
class NotificationBadge : public Component {
public:
    /// The anchored height at which a badge rests so that the default jumps lift it.
    static constexpr float RestingHeight = -40;

    explicit NotificationBadge(const NotificationBadgeConfig& config = {}) : _config(config) {}

    void PlayNotificationAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AppendPose(Vec3 scale, float height, float degrees, Vec3 seconds);

    NotificationBadgeConfig _config;
    Vec3 _initialScale{1};
    float _initialHeight = 0;
    tween::Sequence _sequence;
};

} // namespace velkit
