#pragma once

#include "Velkit/Kit.h"
#include "Velkit/PopupsQueue/HomeStep.h"

namespace velkit {

/// Plays an animation of a map's cell that ends in a callback. A cell that is out of view has no view, and its step
/// is over at once, so that a flow never waits, with the map's input off, for what nobody can see.
template <class View, class Animation, class... Arguments>
Future<> PlayMapStep(View* view, Animation animation, Arguments... arguments) {
    const Promise<> played;
    if (view) {
        (view->*animation)(arguments..., [played] { played.Resolve(); });
    } else {
        played.Resolve();
    }
    return played.GetFuture();
}

/// The level button of a cell, or null for a cell that is out of view.
template <class Cell> auto* LevelViewOf(const Cell* cell) {
    return cell ? &cell->LevelView() : nullptr;
}

/// The step of the home page's queue that a map's flow is, taken as the flow begins.
HomeStep HomeStepOut();
/// Moves the home page's queue on from `step`, as every flow of a map does once it is over.
void NextHomeStep(const HomeStep& step);

} // namespace velkit
