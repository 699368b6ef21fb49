/*
 * Ties each level widget's name to a factory, so that a widget can be built from a name held in
 * data.
 */
#include "Velkit/GameplayHud/BaseLevelView.h"
#include "Velkit/GameplayHud/Moves/MovesLevelView.h"
#include "Velkit/GameplayHud/Stars/StarsLevelView.h"
#include "Velkit/GameplayHud/Timer/BasicTimerLevelView.h"
#include "Velkit/GameplayHud/Timer/StarsTimerLevelView.h"
#include "engine/scene/Templates.h"

namespace velkit {
namespace {

// The factory hands back the widget's node, not the widget, so that views of different types share
// one signature.
template <class View> void Register(const std::string& name) {
    Templates::Register(name, [](Node& parent) -> Node& { return View::Create(parent).GetNode(); });
}

} // namespace

NoTimerLevelView& NoTimerLevelView::Create(Node& parent) {
    return ui::Box(parent, "NoTimer").Add<NoTimerLevelView>();
}

void RegisterLevelViews() {
    // Each name must match the one in the mode's data exactly.
    Register<StarsLevelView>("StarsLevelView");
    Register<BasicTimerLevelView>("BasicTimerLevelView");
    Register<StarsTimerLevelView>("StarsTimerLevelView");
    Register<MovesLevelView>("MovesLevelView");
    Register<NoTimerLevelView>("NoTimerLevelView");
}

} // namespace velkit
