#pragma once

#include "Velkit/LiveOps/PoolParty/Look/PoolPartyUserAvatar.h"
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyStepView.h"
#include "Velkit/Utility/ValueRange.h"

namespace velkit {

/// The tuning of the racers' jumps. Times are seconds and angles degrees.
struct PoolPartyProgressViewConfigs {
    Vec3 InitialScaleDown{1};
    float InitialScaleDownDuration = 0;
    Vec3 InitialRotaion{0};
    float InitialRotaionDuration = 0;
    float DefaultRotaionDuration = 0;
    Vec3 ScaleUp{1};
    float ScaleUpDuration = 0;
    float DefaultScaleDuration = 0;
    float JumpPower = 0;
    float JumpDuration = 0;
    Vec3 ShakeStrength{0};
    float ShakeDurationDuration = 0;
    ValueRange FallersRotationX;
    /// How many opponents are gone for each stone passed.
    int DecreaseInAvatarPerStep = 0;
    RECORD_FIELDS(InitialScaleDown, InitialScaleDownDuration, InitialRotaion, InitialRotaionDuration,
                  DefaultRotaionDuration, ScaleUp, ScaleUpDuration, DefaultScaleDuration, JumpPower, JumpDuration,
                  ShakeStrength, ShakeDurationDuration, FallersRotationX, DecreaseInAvatarPerStep);
};

/// The stones and the racers on them: who stands where, and who jumps, falls and dances.
class PoolPartyCourse : public Component {
public:
    /// Stone 0 is the start; stone k is reached after k wins.
    std::vector<Ref<PoolPartyStepView>> Steps;
    /// The opponents, in the order in which they drop out.
    std::vector<Ref<PoolPartyUserAvatar>> Avatars;
    Ref<PoolPartyUserAvatar> UserAvatar;

    /// Once, while everybody stands on the first stone.
    void Initialize();
    /// Ends whatever is playing, and stands everybody who is left on that stone.
    void SetParticipantsPosition(int stone, bool withWave);
    /// The survivors jump to the next stone, the others fall, and the stone sinks. `onDone` follows that.
    void MoveToNextStep(bool won, Action onDone);

private:
    void OnDisable() override { _playing.Reset(); }
    std::size_t ClampStone(int stone) const;
    void AvatarWaveAnimation();
    Routine PlayStep(bool won, Action onDone);
    void JumpAnimation(PoolPartyUserAvatar& avatar, const PoolPartyStepView& to);
    void FallGuyAnimation(PoolPartyUserAvatar& avatar);
    void PlayDanceAnimation(std::vector<Ref<PoolPartyUserAvatar>> dancers);

    PoolPartyProgressViewConfigs _viewConfigs =
        LoadConfig<PoolPartyProgressViewConfigs>("PoolPartyProgressViewConfigs");
    /// From the place where a stone's occupants stand.
    std::vector<Vec3> _offsets;
    Vec3 _userOffset{0};
    std::size_t _stone = 0;
    /// The first opponent still standing.
    std::size_t _fallersStartingIndex = 0;
    Scope _playing;
};

} // namespace velkit
