/*
 * Copies point lists and shared pipe settings into groups of renderers and rebuilds them. The
 * fixed shapes are filled once at the start, the moving curve again on every update.
 */
#include "LineRenderer3D/Examples.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Ostrel::LineRenderer3D {
namespace {

constexpr int CurvePoints = 20;

template <class Curve> std::vector<Vec3> Sample(Curve curve) {
    std::vector<Vec3> points;
    for (int i = 0; i < CurvePoints; ++i) {
        // Dividing by one less than the count makes the samples include both 0 and 1, so the
        // circle ends where it began.
        points.push_back(curve(static_cast<float>(i) / (CurvePoints - 1)));
    }
    return points;
}

} // namespace

void Examples::OnStart() {
    Fill(zigzagLines, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}});
    Fill(sharpLines, {{0, 0, 0}, {4, 0.5f, 0}, {0, 1, 0}});
    Fill(straightLines, {{0, 0, 0}, {4, 0, 0}});
    Fill(circleLines, Sample([](float t) { return 2.0f * Vec3(std::cos(2 * Pi * t), std::sin(2 * Pi * t), 0); }));
}

void Examples::OnUpdate() {
    // Swings between -2 and 2. The handles move opposite ways while both ends of the curve stay
    // put.
    const auto swing = static_cast<float>(2 * std::sin(Time::Now()));
    Fill(jiggleLines, Sample([&](float t) {
             return MathUtils::CalculateBezier({0, 0, 0}, {1, swing, 0}, {4, 0, 0}, {3, -swing, 0}, t);
         }));
}

void Examples::Fill(const Lines& lines, const std::vector<Vec3>& path) const {
    for (const auto& line : lines) {
        line->pathData.positions = path;
        line->pipeMeshSettings.radius = radius;
        line->pipeMeshSettings.nVertexPerLoop = nVertexPerLoop;
        line->pipeMeshSettings.nCornerLoops = nCornerLoops;
        line->UpdateMesh();
    }
}

} // namespace Ostrel::LineRenderer3D
