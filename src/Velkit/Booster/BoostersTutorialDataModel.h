#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(BoostersTutorialType, Drag, Tap);

/// The gesture that a booster's tutorial shows.
struct BoostersTutorialDataModel {
    bool CanShowBoosterTutorial = false;
    bool NonTutorialBooster = false;
    BoostersTutorialType TutorialType = BoostersTutorialType::Drag;
    Vec3 Position1{};
    Vec3 Position2{};
    int SlotId = 0;
};

} // namespace velkit
