/*
 * Draws a beam from a point of the UI to a point on the board as two overlaid lines with a flare
 * at each end. SetupLaser collapses everything onto the start, then a tween sends the far end out
 * while RunLaser animates the beam frame by frame. FinishLaser stops both and draws the near end
 * after the far one, then gives the laser back. The _shot scope holds the routine and the tweens,
 * so resetting it is what ends one phase before the next begins.
 */
#include "Velkit/Particles/ZapLaser.h"

#include "Velkit/Configurations/SharedConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Particles/ParticlesUtilitySystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace velkit {
namespace {

/// Over everything else on the board.
constexpr int BeamOrder = 50;

const Camera& BoardCamera() {
    return *Ref(Systems().CameraSystem().Camera());
}

LineRenderer& AddBeam(Node& parent, std::string name, const Material& material, int sortingOrder) {
    auto& line = parent.AddChild(std::move(name)).Add<LineRenderer>();
    // Point 0 is the near end and point 1 the far end, as SetBeamPoint expects.
    line.SetPointCount(2);
    line.SetMaterial(material);
    line.SetRoundCaps(false);
    line.SetSortingOrder(sortingOrder);
    return line;
}

/// A throbbing ball of light that spits sparks.
Node& AddFlare(Node& parent, std::string name) {
    Node& flare = parent.AddChild(std::move(name));
    const ParticleEffect glow{.Picture = "particles/glow",
                              .Looping = true,
                              .PerSecond = 45,
                              .Lifetime = 0.14f,
                              .Size = {1.1f, 1.6f},
                              .FollowNode = true,
                              .SizeOverLife = {0.4f, 1},
                              .ColorOverLife =
                                  Gradient::Through({colors::White, Color::Hex(0x5BC8FF), Color::Hex(0x3A6FF7, 0)})};
    const ParticleEffect sparks{.Picture = "particles/streak",
                                .Looping = true,
                                .PerSecond = 50,
                                .StartRadius = 0.2f,
                                .Lifetime = {0.12f, 0.24f},
                                .Speed = {3, 6},
                                .Size = {0.35f, 0.6f},
                                .Colors = {Color::Hex(0x3A9BFF), Color::Hex(0x5BD8FF)},
                                .FaceVelocity = true,
                                .SizeOverLife = {1, 0}};
    flare.Add<ParticleSystem>(glow).SetSortingOrder(BeamOrder + 2);
    flare.AddChild("Sparks").Add<ParticleSystem>(sparks).SetSortingOrder(BeamOrder + 2);
    return flare;
}

} // namespace

ZapLaser& ZapLaser::Create(Node& parent) {
    return Instantiate<ZapLaser>(parent, "ZapLaser", [](Node& node, ZapLaser& laser) {
        laser._config = SharedConfig<ZapLaserConfig>("ZapLaserConfig");
        // The texture scale equals the step that StepLightning takes, so one frame of the bolt
        // sheet shows at a time. With an offset of 0.25, a quarter is visible and four steps go
        // round. The config must therefore be loaded before this line.
        const Material lightning{.Texture = "arrows/laser_bolts", .TextureScale = {1, laser._config.LineSpriteOffset}};
        laser.beamSolidLineRenderer = AddBeam(node, "Core", {.Texture = "arrows/laser_core"}, BeamOrder);
        laser.beamLineRenderer = AddBeam(node, "Lightning", lightning, BeamOrder + 1);
        laser.beamStartParticle = AddFlare(node, "Muzzle");
        laser.beamEndParticle = AddFlare(node, "Impact");
        laser.textureLengthScale = 8;
        laser.pulseSpeed = 4;
    });
}

void ZapLaser::SetupLaser(Node& startPoint, Vec3 endPos, Action returnToPool) {
    // A laser that is set up again may still have a routine and a tween from its last shot, which
    // would move the same points.
    _shot.Reset();
    _returnToPool = std::move(returnToPool);
    beamStartPoint = startPoint;
    beamEndPos = endPos;

    const Vec3 start = ConvertedStartPosition();
    beamStartParticle->SetActive(true);
    beamStartParticle->SetPosition(start);
    beamStartParticle->SetLocalScale(SizeByZoom(_config.LaserStartParticleSizeRange));
    beamEndParticle->SetPosition(start);
    beamEndParticle->SetLocalScale(SizeByZoom(_config.LaserEndParticleSizeRange));
    SetBeamPoint(0, start);
    SetBeamPoint(1, start);
    // Taken from the zoom once per shot. These are the resting widths that Pulse swells from, so
    // they must be set before SetWidths.
    originalWidth = SizeByZoom(_config.LaserLineSizeRange);
    originalSolidWidth = SizeByZoom(_config.LaserSolidLineSizeRange);
    SetWidths(0);
    beamSolidLineRenderer->SetGradient(CurrentThemeData().GameProperties.ZapLaserColor);

    // Holds UpdateBeam back until the fill's first step clears the flag. From then on UpdateBeam
    // moves the near end while the tween still moves the far one.
    isFillingLaser = true;
    engine::StartRoutine(_shot, RunLaser());
    tween::Float(_shot, 0, 1, _config.LaserFillDuration, [this](float filled) {
        const Vec3 tip = PointAlongBeam(filled);
        SetBeamPoint(1, tip);
        beamEndParticle->SetPosition(tip);
        isFillingLaser = false;
    }).Ease(Ease::Linear);
}

void ZapLaser::FinishLaser(Action callback) {
    // Also stops RunLaser, so the lightning, the scrolling and the pulse stand still while the
    // beam drains.
    _shot.Reset();
    beamStartParticle->SetActive(false);
    // An early finish has cut the fill short.
    SetBeamPoint(1, beamEndPos);
    beamEndParticle->SetPosition(beamEndPos);

    const auto unfill = [this](float drained) { SetBeamPoint(0, PointAlongBeam(drained)); };
    tween::Float(_shot, 0, 1, _config.LaserUnfillDuration, unfill).Ease(Ease::Linear).OnComplete([this, callback] {
        // The caller's action runs first, while the laser is still out of the pool; after the
        // second call it may already serve another shot.
        Invoke(callback);
        Invoke(_returnToPool);
    });
}

// The UI and the board have different cameras, so the point goes through the screen, which they
// share. The depth is set to 0 because the one measured by the UI camera means nothing to the
// board's.
Vec3 ZapLaser::ConvertedStartPosition() const {
    const Vec3 screen = Systems().UISystem().GetUICamera().WorldToScreen(beamStartPoint->Position());
    return BoardCamera().ScreenToWorld({screen.x, screen.y, 0});
}

float ZapLaser::SizeByZoom(Vec2 range) const {
    return ParticlesUtilitySystem::GetAdjustedSize(BoardCamera().OrthographicSize(), range, _config.OrthoSizeRange);
}

void ZapLaser::SetBeamPoint(int index, Vec3 point) {
    beamLineRenderer->SetPoint(index, point);
    beamSolidLineRenderer->SetPoint(index, point);
}

// A swell of 0 gives the resting width and 1 the multiplied one. With a rest of 0.4, a multiplier
// of 1.5 and a swell of 0.5, the far end is 0.5 wide; a start factor of 0.5 makes the near end
// 0.25.
void ZapLaser::SetWidths(float swell) {
    const auto setWidth = [&](LineRenderer& line, float restWidth, float startFactor) {
        const float width = Lerp(restWidth, restWidth * widthMultiplier, swell);
        line.SetStartWidth(width * startFactor);
        line.SetEndWidth(width);
    };
    setWidth(*beamLineRenderer, originalWidth, _config.LaserLineStartWidthFactor);
    setWidth(*beamSolidLineRenderer, originalSolidWidth, _config.LaserSolidLineStartWidthFactor);
}

Routine ZapLaser::RunLaser() {
    // Has no exit of its own; it runs until the _shot scope that started it is reset.
    while (true) {
        StepLightning();
        if (!isFillingLaser) {
            UpdateBeam();
        }
        co_await NextFrame();
    }
}

void ZapLaser::StepLightning() {
    lineSpriteTimeSpent += Time::Delta();
    if (lineSpriteTimeSpent >= _config.LineSpriteChangeDelay) {
        // Starts again from 0 and drops any excess, so a long frame advances the lightning by one
        // step at most.
        lineSpriteTimeSpent = 0;
        const Vec2 offset = beamLineRenderer->GetMaterial().TextureOffset + Vec2(0, _config.LineSpriteOffset);
        // Keeping only the fraction wraps the offset round: 0.75 plus 0.25 goes back to 0, and the
        // value never grows.
        beamLineRenderer->SetTextureOffset(glm::fract(offset));
    }
}

void ZapLaser::UpdateBeam() {
    // Converted anew in each frame, so the beam stays attached when the UI point or a camera
    // moves.
    const Vec3 start = ConvertedStartPosition();
    const Vec3 aim = GetNode().Position() + GetNode().Forward() * beamLength;
    beamStartParticle->SetRotation(LookRotation(aim - beamStartParticle->Position()));
    beamEndParticle->SetRotation(LookRotation(beamStartParticle->Position() - beamEndParticle->Position()));
    beamStartParticle->SetPosition(start);
    SetBeamPoint(0, start);

    const Vec2 offset =
        beamSolidLineRenderer->GetMaterial().TextureOffset - Vec2(Time::Delta() * textureScrollSpeed, 0);
    beamSolidLineRenderer->SetTextureOffset(glm::fract(offset));
    // The texture repeats once per textureLengthScale units: at 8, a beamLength of 24 shows it
    // three times.
    beamSolidLineRenderer->SetTextureScale({beamLength / textureLengthScale, 1});
    Pulse();
}

void ZapLaser::Pulse() {
    const float goal = pulseExpanding ? 1 : 0;
    lerpValue = MoveTowards(lerpValue, goal, Time::Delta() * pulseSpeed);
    // The exact comparison works because MoveTowards lands on its goal and does not pass it.
    if (lerpValue == goal) {
        pulseExpanding = !pulseExpanding;
    }
    // The sine is 0 at both ends and 1 in the middle, so each sweep, up or down, is one whole
    // swell. At a pulseSpeed of 4 a sweep takes a quarter of a second, and the width does not jump
    // when the direction turns.
    SetWidths(std::sin(lerpValue * Pi));
}

} // namespace velkit
