/*
 * Records the stage and paints it to a bitmap through whichever display is open.
 */
#include "engine/window/Screenshot.h"

#include "engine/render/Stage.h"
#include "engine/window/Display.h"

namespace engine {

Bitmap Screenshot() {
    return Display::Any().Painter().PaintBitmap(Stage::Get().Record());
}

} // namespace engine
