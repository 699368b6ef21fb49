#pragma once

#include "Velkit/ResourcePool/Pool.h"

namespace engine {
class LineRenderer;
}

namespace velkit {

/// Times are in seconds. Each size runs through its range as the board camera's size does through `OrthoSizeRange`.
struct ZapLaserConfig {
    float LaserFillDuration = 0;
    float LaserUnfillDuration = 0;
    /// The width at the gun, as a share of that at the target.
    float LaserLineStartWidthFactor = 1;
    float LaserSolidLineStartWidthFactor = 1;
    Vec2 LaserStartParticleSizeRange;
    Vec2 LaserEndParticleSizeRange;
    Vec2 LaserLineSizeRange;
    Vec2 LaserSolidLineSizeRange;
    Vec2 OrthoSizeRange;
    /// The lightning steps on by `LineSpriteOffset` of its texture's height this often.
    float LineSpriteChangeDelay = 0;
    float LineSpriteOffset = 0;

    RECORD_FIELDS(LaserFillDuration, LaserUnfillDuration, LaserLineStartWidthFactor, LaserSolidLineStartWidthFactor,
                  LaserStartParticleSizeRange, LaserEndParticleSizeRange, LaserLineSizeRange, LaserSolidLineSizeRange,
                  OrthoSizeRange, LineSpriteChangeDelay, LineSpriteOffset);
};

/// The beam from the zap gun to an arrow: a solid core inside crackling lightning. It is drawn by the board camera.
/// Deactivating it drops whatever it was doing, a pending `FinishLaser` callback included.
class ZapLaser final : public Component {
public:
    /// The template.
    static ZapLaser& Create(Node& parent);

    /// Shoots from a node of the UI, which the beam follows, to a point of the board. The laser must be active.
    /// `returnToPool` takes it back once it has finished; bind it to the pool's owner.
    void SetupLaser(Node& startPoint, Vec3 endPos, Action returnToPool);
    float GetLaserReachDelay() const { return _config.LaserFillDuration; }
    /// Draws the beam in to its target, calls back, and returns the laser to its pool.
    void FinishLaser(Action callback);

    float beamLength = 100;
    float textureScrollSpeed = 6;
    float textureLengthScale = 1;
    /// How much wider the beam gets at the top of its pulse.
    float widthMultiplier = 1.5f;
    float pulseSpeed = 1;

private:
    void OnDisable() override { _shot.Reset(); }

    /// Where the gun appears to be, in the board's world.
    Vec3 ConvertedStartPosition() const;
    Vec3 PointAlongBeam(float share) const { return Lerp(ConvertedStartPosition(), beamEndPos, share); }
    float SizeByZoom(Vec2 range) const;
    void SetBeamPoint(int index, Vec3 point);
    /// 0 is the beam at rest and 1 the top of its pulse.
    void SetWidths(float swell);
    Routine RunLaser();
    void StepLightning();
    void UpdateBeam();
    void Pulse();

    ZapLaserConfig _config;
    Ref<LineRenderer> beamLineRenderer;
    Ref<LineRenderer> beamSolidLineRenderer;
    Ref<Node> beamStartParticle;
    Ref<Node> beamEndParticle;

    /// Owns the tweens and the routine of the fill, and then those of the unfill.
    Scope _shot;
    Action _returnToPool;
    Ref<Node> beamStartPoint;
    Vec3 beamEndPos;
    float originalWidth = 0;
    float originalSolidWidth = 0;
    float lerpValue = 0;
    bool pulseExpanding = true;
    bool isFillingLaser = false;
    float lineSpriteTimeSpent = 0;
};

} // namespace velkit
