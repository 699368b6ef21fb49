#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/Kinds/BaseBoosterProductionObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "puzzle/contracts/ArrowErasingData.h"

namespace velkit {

/// Times are seconds, lengths cells and rotations Euler degrees.
struct EraserViewConfig {
    /// How it comes in, and leaves again.
    Vec3 EraserStartRotation{};
    Vec3 EraserStartSize{1};
    Vec3 EraserObjectOffset{};
    /// How it is put down on the arrow.
    float TailReachDuration = 0;
    Ease TailReachEase = Ease::OutQuad;
    Vec3 TailReachRotation{};
    Ease TailReachRotationEase = Ease::OutQuad;
    Vec3 TailReachSize{1};
    float ExitDuration = 0;
    Ease ExitEase = Ease::OutQuad;
    float EraserExitWithScaleDuration = 0.2f;
    float EraserExitScale = 0.2f;
    float DelayBetweenErasersSpawning = 0.2f;

    RECORD_FIELDS(EraserStartRotation, EraserStartSize, EraserObjectOffset, TailReachDuration, TailReachEase,
                  TailReachRotation, TailReachRotationEase, TailReachSize, ExitDuration, ExitEase,
                  EraserExitWithScaleDuration, EraserExitScale, DelayBetweenErasersSpawning);
};

/// An eraser comes down on each body of an arrow and rubs along it. The use ends when the last is in place.
class EraserProductionObject : public BaseBoosterProductionObject<EraserApplicationData> {
public:
    void PlayBoosterProduction(const EraserApplicationData& data, Action onComplete) override;

private:
    struct EraserViewRefs {
        Ref<Node> Transform;
        Ref<Node> Picture;
        /// The crumbs, with the dust as a layer of them.
        Ref<ParticleSystem> Particle;
    };

    EraserViewRefs AddEraser();
    void Place(const puzzle::ArrowErasingData& stroke, Action onPlaced);
    void Rub(const EraserViewRefs& eraser, const puzzle::ArrowErasingData& stroke);

    EraserViewConfig _dataConfig = LoadConfig<EraserViewConfig>("EraserViewConfig");
};

} // namespace velkit
