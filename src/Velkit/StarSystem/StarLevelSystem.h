#pragma once

#include "Velkit/Kit.h"
#include "Velkit/StarSystem/ILevelStar.h"

namespace velkit {

/// The level mode in which wrong moves cost stars.
class StarLevelSystem : public Object {
public:
    // TODO(StarLevelSystem)
    int StarsCount() const { return 3; }
    ILevelStar& StarSystem() const { return *_starCalculationSystem; }

private:
    Ref<ILevelStar> _starCalculationSystem;
};

} // namespace velkit
