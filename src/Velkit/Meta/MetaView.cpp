/*
 * Hosts the variant's container behind the home page and opens the world screens over it. Showing
 * the panel asks the meta system to load, and the variant answers by calling back into
 * `SetMetaTransform` and `SetMetaButtonState`. World screens receive the panel as an
 * `IMetaWorldView`, through which they can bring the home page back by calling `MoveIn`.
 */
#include "Velkit/Meta/MetaView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/Meta/BaseMetaContainer.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/World/MetaWorldData.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float UpgradeZoom = 1.1f;
constexpr float ZoomInSeconds = 2;
constexpr float ZoomBackSeconds = 0.5f;
constexpr float NightSkyShare = 0.1f;

void BuildMetaPanel(ui::Node& root, MetaViewRefs& refs) {
    root.Stretch();
    refs.Overlay = ui::AddPanel(root).Named("Backdrop").Stretch(-8).Blocking();
    refs.ContainerRect = ui::Box(root, "Meta").Stretch();
    refs.MetaButton = widgets::IconButton(root, "Worlds", "icons/globe").At(Anchor::Bottom, {560, 428}).Hidden();
}

} // namespace

void MetaView::InitializeButtons() {
    OnTap(_viewRefs.MetaButton, [this] { OpenWorldScreen(Views::MetaScrollView); });
}

void MetaView::Show(const std::any& model) {
    BaseUIView::Show(model);
    // Comes before the container is shown, because the variant sets `_metaContainerView` during
    // this call. Animations are allowed only when home is loaded after a won level.
    Systems().MetaSystem().LoadMeta(*this, ModelAs<LoadHomeContextType>(model) == LoadHomeContextType::LevelComplete);
    if (_metaContainerView) {
        _metaContainerView->Show(model);
    }
}

void MetaView::Hide() {
    BaseUIView::Hide();
    if (_metaContainerView) {
        _metaContainerView->Hide();
    }
}

void MetaView::SetMetaTransform(BaseMetaContainer& meta, bool state) {
    _metaContainerView = meta;
    Node& node = meta.GetNode();
    // Scale, rotation and stretch are set again below, so nothing left from the former parent
    // distorts the container.
    node.SetParent(*_viewRefs.ContainerRect, false);
    node.SetLayer(GetNode().Layer());
    node.SetLocalScale(1);
    node.SetLocalEuler(Vec3(0));
    meta.ResetCanvas();
    node.SetActive(state);
}

void MetaView::SetMetaButtonState(bool state) {
    // Remembered because `MoveOut` hides the button without touching this flag; `Enable` and
    // `ZoomBack` restore the button from it.
    _metaButtonState = state;
    _viewRefs.MetaButton->SetActive(state);
}

void MetaView::Enable() {
    _viewRefs.MetaButton->SetActive(_metaButtonState);
    HomePage().AnimateInMainMenu();
    _viewRefs.ContainerRect->SetActive(true);
}

void MetaView::Disable() {
    MoveOut();
    _viewRefs.ContainerRect->SetActive(false);
}

void MetaView::PlayButtonClicked() {
    // Needs a container already placed by `SetMetaTransform`.
    _metaContainerView->PlayButtonClicked();
}

void MetaView::PlayMetaAnimation() {
    _metaContainerView->PlayMetaAnimation();
}

void MetaView::ApplyTheme(Color bgColor) {
    _viewRefs.Overlay->SetGradient({bgColor, CurrentThemeData()[Role::Horizon]});
}

void MetaView::UpdateBgColor() {
    // An index of -1 selects the world in progress, so the meta must have worlds.
    const MetaWorldData world = Systems().MetaSystem().GetMetaDataAtIndex(-1);
    // At night a world keeps only a hint of its sky.
    const ThemeData& theme = CurrentThemeData();
    const float share = Systems().ThemeSystem().IsDarkMode() ? NightSkyShare : 1;
    // At a share of 0.1, a theme channel of 0.2 and a world channel of 0.8 give 0.26; by day the
    // share is 1 and the world's colour is used whole.
    _viewRefs.Overlay->SetGradient(
        {Lerp(theme[Role::Sky], world.BgTopColor, share), Lerp(theme[Role::Horizon], world.BgBottomColor, share)});
}

BaseUIViewController& MetaView::OpenWorldScreen(Views view) {
    Systems().GameMenuSystem().ForceMoveOut();
    return Systems().UISystem().ShowView({view, Ref<IMetaWorldView>(*this)});
}

void MetaView::ShowMetaUpgradeView() {
    // Placed beside the panel rather than inside it, so the zoom of `ContainerRect` doesn't scale
    // the screen too.
    OpenWorldScreen(Views::MetaUpgradeView).GetNode().SetParent(*GetNode().Parent(), false);
    tween::Kill(*_viewRefs.ContainerRect);
    tween::Scale(_viewRefs.ContainerRect, UpgradeZoom, ZoomInSeconds);
}

void MetaView::ZoomBack() {
    _viewRefs.MetaButton->SetActive(_metaButtonState);
    // Ends a zoom still running, which would otherwise compete with this one for the scale.
    tween::Kill(*_viewRefs.ContainerRect);
    tween::Scale(_viewRefs.ContainerRect, 1, ZoomBackSeconds);
}

void MetaView::MoveIn() {
    ZoomBack();
    // Passes the won-level context whichever screen has closed.
    MetaUpgradeCompleted(LoadHomeContextType::LevelComplete);
}

void MetaView::MoveOut() {
    _viewRefs.MetaButton->SetActive(false);
}

void MetaView::MetaUpgradeCompleted(LoadHomeContextType contextType) {
    HomePage().MetaUpgradeCompleted(contextType);
}

MetaView& widgets::MetaPanel(Node& parent) {
    return AddView<MetaView>(parent, "MetaView", BuildMetaPanel);
}

} // namespace velkit
