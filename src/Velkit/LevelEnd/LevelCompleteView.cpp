/*
 * Hosts the result panel of the current level mode. `Initialize` looks up the panel's name in the
 * mode's views data, creates it inside this screen and connects it to the flow of a completed
 * level. From then on the screen forwards buttons, texts, showing and hiding to the panel.
 * `RegisterLevelCompletePanels` must have run before that lookup.
 */
#include "Velkit/LevelEnd/LevelCompleteView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/LevelEnd/Panels/BasicFullScreenLevelCompleteView.h"
#include "Velkit/LevelEnd/Panels/BasicLevelCompleteView.h"
#include "Velkit/LevelEnd/Panels/StarsLevelCompleteView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void BuildLevelComplete(ui::Node& root, LevelCompleteViewRefs& refs) {
    widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);
    // The root itself is the container, so the panel gets the whole screen.
    refs.LevelCompleteViewContainer = root;
}

const ViewTemplate<LevelCompleteView> Registration{Views::LevelComplete, BuildLevelComplete};

// The name is the sole link between a mode and its panel, so it must equal what
// `ViewsData().LevelCompleteView()` returns.
template <class Panel> void RegisterPanel(const std::string& name) {
    Templates::Register(name, [](Node& parent) -> Node& {
        const auto build = [](ui::Node& root, Panel& panel) { panel.Build(root.Stretch()); };
        return Instantiate<Panel, ui::Node>(parent, "Panel", build).GetNode();
    });
}

} // namespace

void RegisterLevelCompletePanels() {
    RegisterPanel<StarsLevelCompleteView>("StarsLevelCompleteView");
    RegisterPanel<BasicFullScreenLevelCompleteView>("BasicFullScreenLevelCompleteView");
    RegisterPanel<BasicLevelCompleteView>("BasicLevelCompleteView");
}

void LevelCompleteView::Initialize() {
    const std::string name = Systems().LevelSystem().LevelMode().ViewsData().LevelCompleteView();
    _levelCompleteView =
        Templates::Instantiate(name, *_viewRefs.LevelCompleteViewContainer).Get<BaseLevelCompleteView>();
    // The panel is created and set up before the base's `Initialize`, because the overrides for
    // buttons and texts below go through `_levelCompleteView`.
    _levelCompleteView->Initialize(Systems().LevelFlowSystem().LevelCompleteFlow());
    BaseFullScreenView::Initialize();
}

void LevelCompleteView::InitializeButtons() {
    _levelCompleteView->InitializeButtons();
}

void LevelCompleteView::InitializeTexts() {
    _levelCompleteView->InitializeTexts();
}

void LevelCompleteView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    // The panel's own `Show` serves as the entrance, which is why `AnimateIn` is empty.
    EnterWith([this] { _levelCompleteView->Show(); });
}

bool LevelCompleteView::IsEntering() const {
    // The panel is asked only while the screen is active, so a hidden screen does not count as
    // entering on the panel's account.
    return BaseFullScreenView::IsEntering() || (GetNode().IsActiveInHierarchy() && _levelCompleteView->IsEntering());
}

void LevelCompleteView::Hide() {
    BaseFullScreenView::Hide();
    _levelCompleteView->Hide();
}

} // namespace velkit
