/*
 * Keeps the list of attached canvases, refreshes the active ones in the layout phase and hands out
 * the outermost in drawing order. An entry may have gone null, so its users check it.
 */
#include "engine/ui/Canvases.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/PointerRouter.h"

#include <algorithm>

namespace engine::ui {

Canvases& Canvases::Get() {
    return AppLocal<Canvases>();
}

Canvases::Canvases() {
    Engine::Current().On(Phase::Layout).Subscribe(*this, [this] { RefreshAll(); });
    PointerRouter::Get();
}

void Canvases::Add(Canvas& canvas) {
    // Adding a canvas again moves it to the end rather than listing it twice.
    std::erase_if(_canvases, [&](const Ref<Canvas>& known) { return !known || known.Get() == &canvas; });
    _canvases.emplace_back(canvas);
}

std::vector<Canvas*> Canvases::Shown() {
    RefreshAll();
    std::vector<Canvas*> shown;
    for (const auto& canvas : _canvases) {
        const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
        // A canvas inside another is left out, as the outer one draws it.
        if (camera && camera->IsActiveAndEnabled() && canvas->IsActiveInHierarchy() && !Canvas::Of(*canvas->Parent())) {
            shown.push_back(canvas.Get());
        }
    }
    // Camera order outweighs canvas order, so (0, 9) lies below (1, 0); ties keep the order of
    // adding.
    std::ranges::stable_sort(
        shown, {}, [](const Canvas* canvas) { return std::pair(canvas->GetCamera()->Order(), canvas->Order()); });
    return shown;
}

void Canvases::RefreshAll() {
    // By index, since laying out a list may build cells that have canvases of their own.
    for (size_t i = 0; i < _canvases.size(); ++i) {
        Canvas* canvas = _canvases[i].Get();
        if (canvas && canvas->IsActiveInHierarchy()) {
            canvas->Refresh();
        }
    }
}

} // namespace engine::ui
