// The two ways a body leaves without moving: rubbed out by the eraser, or burnt by a spark.

#include "puzzle/arrows/body/Arrow.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "puzzle/arrows/body/ArrowExtensions.h"
#include "puzzle/arrows/body/ArrowGeometry.h"
#include "puzzle/arrows/props/IArrowProp.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/IBaseArrow.h"
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {
namespace {

// A speed of zero or less gives the longest duration. Otherwise 6 units at 12 per second take 0.5,
// which limits of 0.2 and 0.4 cut to 0.4.
float DurationAlong(std::span<const Vec3> points, float cellsPerSecond, float shortest, float longest) {
    return cellsPerSecond > 0 ? Clamp(ArrowGeometry::TotalLength(points) / cellsPerSecond, shortest, longest) : longest;
}

} // namespace

float Arrow::CalculateEraseDuration(std::span<const Vec3> points) const {
    return DurationAlong(points, _configs->EraseSpeed, _configs->EraseDurationMinLimit,
                         _configs->EraseDurationMaxLimit);
}

ArrowErasingData Arrow::GetArrowEraseData(ArrowErasingPoint erasingPoint) const {
    // The drawn line is copied, since EraseAnimation rewrites it at each step. It runs tail first,
    // so a stroke from the head turns the copy round to start at the eraser.
    const auto points = _lineRenderer->GetPositions();
    ArrowErasingData stroke{CalculateEraseDuration(points), {points.begin(), points.end()}, _arrowId};
    if (ArrowExtensions::IsHead(erasingPoint)) {
        std::reverse(stroke.PathPoints.begin(), stroke.PathPoints.end());
    }
    return stroke;
}

void Arrow::Erase(ArrowErasingPoint erasingPoint, Action onComplete, bool playSound, bool stopSound,
                  float overriddenDuration) {
    if (playSound) {
        Systems().SoundSystem().PlaySoundEffect(SoundType::Eraser, /*isUniqueSound=*/false, /*stopManually=*/true);
    }
    _holdsEraserSound = true;
    // The kind hears of the exit as the stroke starts, not when it ends; onComplete marks the end.
    _baseArrow->ArrowExited(_arrowId, _arrowDirection);
    for (const auto& prop : _props) {
        prop->AnimateOut(false);
    }
    ArrowErasingData stroke = GetArrowEraseData(erasingPoint);
    const float duration = overriddenDuration > 0 ? overriddenDuration : stroke.EraseDuration;
    EraseAnimation(erasingPoint, std::move(stroke.PathPoints), duration, [this, stopSound, onComplete] {
        _holdsEraserSound = false;
        if (stopSound) {
            Systems().SoundSystem().StopSoundEffect(SoundType::Eraser);
            Systems().SoundSystem().PlaySoundEffect(SoundType::EraserIn);
        }
        // Makes the body idle before onComplete runs. It turns on the body's own node but not the
        // head and line, which EraseAnimation has just hidden.
        ResetArrowState();
        Invoke(onComplete);
    });
}

void Arrow::EraseWithSparkParticle(Action onComplete) {
    _arrowState = ArrowState::Ashes;
    _baseArrow->ArrowExited(_arrowId, _arrowDirection);
    std::vector<Vec3> points = GetArrowEraseData(ArrowErasingPoint::Tail).PathPoints;
    const float duration = DurationAlong(points, _configs->SparkEraseSpeed, _configs->SparkEraseDurationMinLimit,
                                         _configs->SparkEraseDurationMaxLimit);
    // RunSpark comes first because the points are moved away below. Both take the same points and
    // duration at a linear pace, so the spark stays at the burning end.
    RunSpark(points, duration);
    EraseAnimation(ArrowErasingPoint::Tail, std::move(points), duration, [this, onComplete] {
        Invoke(onComplete);
        // Comes last, as reporting the exit may return the body to its pool.
        TargetReached();
    });
}

/// `points` run the way the eraser goes.
void Arrow::EraseAnimation(ArrowErasingPoint erasingPoint, std::vector<Vec3> points, float duration,
                           Action onComplete) {
    tween::Kill(*_lineRenderer);
    if (ArrowExtensions::IsHead(erasingPoint)) {
        SetActiveHead(false);
    }
    const float length = ArrowGeometry::TotalLength(points);
    const auto updateLine = [this, points = std::move(points), length](float progress) {
        // The points start at the eraser, so what is left is their far end: of 8 units, progress
        // 0.25 keeps the last 6. The line is set directly, which leaves the head and props where
        // they are.
        _lineRenderer->SetPositions(ArrowGeometry::KeepEnd(points, (1 - progress) * length), 0);
    };
    tween::Float(_use, 0, 1, duration, updateLine)
        .Ease(Ease::Linear)
        .Target(*_lineRenderer)
        .OnComplete([this, onComplete] {
            // Hidden before the callback, which may return the body for reuse; hiding it
            // afterwards could blank its next arrow.
            SetActiveArrow(false);
            Invoke(onComplete);
        });
}

void Arrow::RunSpark(const std::vector<Vec3>& points, float duration) {
    ReleaseSpark();
    _spark = _baseArrow->GetSparkParticle();
    Node& spark = _spark->GetNode();
    spark.SetPosition(points.front());
    spark.SetActive(true);
    _spark->Play();
    Systems().SoundSystem().PlaySoundEffect(SoundType::ZappedArrow);
    tween::Path(spark, points, duration).Ease(Ease::Linear).Owner(_use).OnComplete([this] { ReleaseSpark(); });
}

void Arrow::ReleaseSpark() {
    // The field is emptied before the return, so a later call finds nothing and the same spark
    // does not go back twice.
    if (const Ref<ParticleSystem> spark = std::exchange(_spark, nullptr)) {
        _baseArrow->ReturnSparkParticle(*spark);
    }
}

} // namespace puzzle
