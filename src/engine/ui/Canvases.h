#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {

class Canvas;

/// The application's canvases. Refreshes the shown ones at the end of each frame.
class Canvases : public Object {
public:
    static Canvases& Get();
    Canvases();

    void Add(Canvas& canvas);
    /// The outermost ones that are on screen, refreshed, from the bottom of the picture to its top.
    std::vector<Canvas*> Shown();

private:
    void RefreshAll();

    std::vector<Ref<Canvas>> _canvases;
};

} // namespace engine::ui
