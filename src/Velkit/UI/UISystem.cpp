/*
 * Loads views on demand, one instance per id, and tracks the open ones in a list of openings and a
 * map by id. ShowView fetches the view through GetView and records the opening, while the hiding
 * methods pick a list index and pass it to CloseEntry. Inject must come before the first view is
 * loaded, since GetView instantiates into the injected container.
 */
#include "Velkit/UI/UISystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/UI/ViewTemplate.h"
#include "engine/core/Probe.h"

namespace velkit {

UISystem::UISystem() {
    ViewTemplates::RegisterAll();
}

void UISystem::Initialize() {
    _bindedUIViews.clear();
    _activeViews.clear();
    _activeViewsDict.clear();
    Systems().ApplicationReloaderSystem().ReloadSubscription().Subscribe(*this);
}

void UISystem::Uninitialize() {
    // The walk is over a copy, so a view that causes another to load while it uninitializes can't
    // upset the iteration.
    const auto loaded = _bindedUIViews;
    for (const auto& [id, view] : loaded) {
        view->Uninitialize();
        view->GetNode().Destroy();
    }
    _bindedUIViews.clear();
}

BaseUIViewController& UISystem::ShowView(const UIViewDataModel& dataModel) {
    Probe::Mark("view {}", NameOf(dataModel.ViewId));
    ++_shownViewsCount;
    BaseUIViewController& view = GetView(dataModel.ViewId);
    view.GetNode().SetAsLastSibling();
    view.Show(dataModel.ViewModel);
    // Listed only once Show has returned, so during its Show this opening is not yet counted.
    _activeViews.emplace_back(view);
    _activeViewsDict.TryAdd(dataModel.ViewId, view);
    return view;
}

void UISystem::HideView() {
    if (!_activeViews.empty()) {
        CloseEntry(_activeViews.size() - 1);
    }
}

void UISystem::HideView(Views view) {
    if (!_bindedUIViews.Contains(view)) {
        return;
    }
    const auto oldest = std::ranges::find(_activeViews, view, [](const auto& open) { return open->ViewType(); });
    if (oldest != _activeViews.end()) {
        CloseEntry(oldest - _activeViews.begin());
    }
}

void UISystem::HideAllViews() {
    // With four entries, if hiding index 3 closes two more, one is left: 2 and 1 fail the bound
    // check and 0 is still visited.
    for (std::size_t index = _activeViews.size(); index-- > 0;) {
        // A view may close others as it hides, which shortens the list under the walk.
        if (index < _activeViews.size() && !_activeViews[index]->CloseExplicitly()) {
            CloseEntry(index);
        }
    }
}

BaseUIViewController& UISystem::GetView(Views view) {
    if (!_bindedUIViews.Contains(view)) {
        // The cast throws std::bad_cast when the template's root is not a ui::Node.
        auto& root = dynamic_cast<ui::Node&>(Templates::Instantiate(NameOf(view), *_data.ViewContainer));
        root.SetActive(false);
        root.Stretch();
        _bindedUIViews.Set(view, root.Get<BaseUIViewController>());
    }
    return *_bindedUIViews.At(view);
}

void UISystem::CloseEntry(std::size_t index) {
    BaseUIViewController& view = *_activeViews[index];
    // The entry goes before Hide runs, so a view that closes others from its Hide works on a list
    // without it.
    _activeViews.erase(_activeViews.begin() + static_cast<std::ptrdiff_t>(index));
    _activeViewsDict.Remove(view.ViewType());
    view.Hide();
}

} // namespace velkit
