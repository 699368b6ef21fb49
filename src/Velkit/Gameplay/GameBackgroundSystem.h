#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"

namespace velkit {

class GameBackgroundRefs;

/// Colours the backdrop of the board for the theme, and dims it while a booster waits for its target.
class GameBackgroundSystem : public Object, public IModule {
public:
    void InitializeRefs(GameBackgroundRefs& refs);
    void SetBGToDefault();
    void SetBGToSelectedState();
};

} // namespace velkit
