#include "Velkit/GameplayHud/BaseLevelView.h"
#include "Velkit/GameplayHud/Stars/StarsLevelView.h"
#include "engine/scene/Templates.h"

namespace velkit {

void RegisterLevelViews() {
    Templates::Register("StarsLevelView",
                        [](Node& parent) -> Node& { return StarsLevelView::Create(parent).GetNode(); });
    for (const char* name : {"NoTimerLevelView", "BasicTimerLevelView", "StarsTimerLevelView", "MovesLevelView"}) {
        Templates::Register(name,
                            [](Node& parent) -> Node& { return ui::Box(parent).Add<NoTimerLevelView>().GetNode(); });
    }
}

} // namespace velkit
