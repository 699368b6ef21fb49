/*
 * Keeps one app-wide set of tags and shows the blocker view while the set holds any. Adding the
 * first tag raises the view and removing the last one hides it, so independent holders can overlap
 * without uncovering the screen early.
 */
#include "puzzle/contracts/UIBlockerHandler.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"

namespace puzzle::UIBlockerHandler {
namespace {

struct State {
    Tags Blockers;
};

Tags& Held() {
    return AppLocal<State>().Blockers;
}

// Skips tags that are not held: `RemoveTag` on an empty set would still ask the UI to hide the
// view.
void RemoveHeld(std::initializer_list<std::string_view> tags) {
    for (const std::string_view tag : tags) {
        if (HasTag(tag)) {
            RemoveTag(tag);
        }
    }
}

} // namespace

void AddTag(std::string_view tag) {
    Held().emplace(tag);
    IUISystem& ui = Systems().UISystem();
    if (!ui.IsViewActive(Views::Blocker)) {
        ui.ShowView({Views::Blocker});
    }
}

void RemoveTag(std::string_view tag) {
    // This erase needs the set's own key type, whereas `contains` can look up a view directly.
    Held().erase(std::string(tag));
    if (Held().empty()) {
        Systems().UISystem().HideView(Views::Blocker);
    }
}

bool HasTag(std::string_view tag) {
    return Held().contains(tag);
}

const Tags& Blockers() {
    return Held();
}

void RemoveBoardTags() {
    using namespace UIBlockerTag;
    RemoveHeld({ArrowWrongMove, EraserBooster, WandBooster, HintBooster, LastArrowExited, SpawningArrows,
                InitialCameraAnimation, LevelFailed, BombBlast, RevivedOnBombBlast, TargetedPanning});
}

void RemoveLevelTags() {
    RemoveBoardTags();
    RemoveHeld({UIBlockerTag::BoosterTutorial, UIBlockerTag::StreakCarrier});
}

} // namespace puzzle::UIBlockerHandler
