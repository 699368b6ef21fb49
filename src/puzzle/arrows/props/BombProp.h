#pragma once

#include "engine/render/Sprite.h"
#include "puzzle/arrows/props/ArrowProp.h"

namespace engine {
class MeshRenderer;
class WorldText;
} // namespace engine

namespace puzzle {

struct BombPropData {
    int Moves = 0;
};

/// A swell and back of one part of the bomb.
struct BombBup {
    float ScaleMultiplier = 1;
    float Duration = 0;
    engine::Ease Ease = engine::Ease::OutQuad;
    float StartDelay = 0.01f;

    RECORD_FIELDS(ScaleMultiplier, Duration, Ease, StartDelay);
};

/// The bomb's look and timings, in seconds.
struct BombPropConfig {
    Sprite DefaultTexture;
    Sprite BlastTexture;
    /// From the blast to the level's failure.
    float ExplosionCompleteTime = 0;
    BombBup Background;
    BombBup Text;
    /// Of each half of a step, when a revive counts the moves up.
    float BupDurationOnRevive = 0;
    /// Between those steps.
    float CounterUpdateDelay = 0.065f;

    RECORD_FIELDS(DefaultTexture, BlastTexture, ExplosionCompleteTime, Background, Text, BupDurationOnRevive,
                  CounterUpdateDelay);
};

/// The bomb that a bomb arrow carries, and its count of moves.
class BombProp final : public ArrowDataProp<BombPropData> {
public:
    /// The configuration must outlive the prop.
    BombProp(const BombPropConfig& look, MeshRenderer& shell, WorldText& movesCountText, Node& explosionParticles);

    using ArrowDataProp::Initialize;
    ArrowPropType PropType() const override { return ArrowPropType::Bomb; }
    void SetColor(Color color) override {}
    void Initialize(const ArrowPropsConfigSO& propsConfig, const BombPropData& data) override;
    void UpdateProp() override;
    /// Counts up to a higher number one step at a time, and then calls back; for any other, calls back at once.
    void UpdateData(const BombPropData& data, Action onDataUpdated) override;

    /// Takes one move off, unless the count is zero.
    bool TryDeductMove();
    /// The callback comes when the explosion is over, unless `owner` has ended by then.
    void Blast(Object& owner, Action onExploded);
    /// Ends the bump and the count-up now, calling the count-up's callback.
    void FinishAnimations();

private:
    void ShowTexture(Sprite texture);
    void ShowCount(int count);
    void StopBup();
    void PlayDropBup();
    void CountUp(int from, int to, float delay);

    const BombPropConfig& _look;
    Ref<MeshRenderer> _meshRenderer;
    Ref<WorldText> _movesCountText;
    Ref<Node> _explosionParticles;
    Tween _bupSequence;
    Tween _countUpStep;
};

} // namespace puzzle
