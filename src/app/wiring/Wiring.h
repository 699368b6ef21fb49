#pragma once

namespace app {

// One function, in one file, per area of the game. Each registers the area's views, templates and scenes, and makes
// the connections that the kit cannot make itself. All systems exist by then; none is initialised.

void WireLevelScreens();
void WireHome();
void WirePuzzle();
void WireLiveOps();
void WireShop();
void WireServices();
void WireDevOptions();

} // namespace app
