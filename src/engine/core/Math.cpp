/*
 * Vector, angle and rotation helpers on top of glm, with a defined result where the plain formula
 * would divide by zero. `Normalized` turns a vector no longer than `ShortestLength` into zero, and
 * the rotation builders test for that zero to pick a fallback. Angles go in and come out in
 * degrees.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

constexpr float ShortestLength = 1e-5f;

// Brings an angle from `atan2` into [0, 360): -90 becomes 270, while rounding noise such as
// -0.00001 becomes 0 instead of jumping to almost 360.
float WrapDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

} // namespace

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: 1000 and 1000.0005 match, but 1 and 1.0005 do
    // not.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= std::max(tolerance, std::numeric_limits<float>::min());
}

bool Approximately(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < ShortestLength * ShortestLength;
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vec3(0);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float AngleDegrees(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can push the quotient just past 1, where `acos` would give NaN.
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

Quat AngleAxis(float degrees, Vec3 around) {
    const Vec3 unit = Normalized(around);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) * AngleAxis(degrees.z, axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The rotation takes +z to (sin y cos x, -sin x, cos y cos x), so this length is the cosine of
    // x without its sign. An x of 100 therefore comes back as 80, with y and z each turned by 180.
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = std::atan2(-m[2][1], cosX);
    if (cosX < 1e-4f) {
        // Looking straight up or down, y and z turn about the same axis: give it all to y.
        return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // Zero here means that `forward` is zero or runs along `up`, which leaves no sideways
    // direction to build on. A zero `forward` ends as the identity.
    if (x == Vec3(0)) {
        return FromToRotation(axis::Forward, z);
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const float degrees = AngleDegrees(from, to);
    Vec3 around = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Opposite directions have no cross product to turn about, so any perpendicular axis will do.
    // The test on x avoids crossing `from` with an axis it nearly follows: +z to -z turns 180
    // degrees about +y.
    if (around == Vec3(0) && degrees > 90.0f) {
        around = glm::cross(from, std::abs(Normalized(from).x) < 0.9f ? axis::Right : axis::Up);
    }
    return AngleAxis(degrees, around);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Inverse(Quat rotation) {
    return glm::inverse(rotation);
}

} // namespace engine
