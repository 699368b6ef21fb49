/*
 * Runs the screen that lists the worlds and shows one of them at a time. `BuildRows` turns the
 * meta's data into rows for `ScrollerController`, which feeds them to the recycling list. A
 * pressed row plays the clouds and then `ShowWorld`; `BackToList` plays them again and returns to
 * the list. Worlds are created on first view and cached in `_metaWorlds` by their place in the
 * order, hidden rather than destroyed when the player leaves. `Show` disables the meta view it was
 * given, and `CloseList` enables it again.
 */
#include "Velkit/Meta/World/MetaScrollView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/IMetaView.h"
#include "Velkit/Meta/World/BaseMetaWorld.h"
#include "Velkit/Meta/World/IMetaUpgrade.h"
#include "Velkit/Meta/World/MetaScrollViewItem.h"
#include "Velkit/Meta/World/MetaWorld.h"
#include "Velkit/Meta/World/WorldTexts.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float SettleSeconds = 0.35f;
constexpr float WorldPopSeconds = 0.25f;
const Vec3 ProfileIconPlace{425, 0, 0};

} // namespace

void ScrollerController::Initialize(ui::RecyclingList& scroller, const MetaScrollViewAnimationConfig& config) {
    _data.clear();
    _config = config;
    _myScroller = scroller;
    scroller.SetSource(*this);
}

float ScrollerController::GetCellViewSize(int /*dataIndex*/) {
    return MetaScrollViewItem::Height;
}

ui::ListCell& ScrollerController::GetCellView(ui::RecyclingList& list, int dataIndex) {
    auto& cell = list.TakeCell<MetaScrollViewItem>(MetaScrollViewItem::Create);
    // A cell may have served another row before, so both the config and the data are set each time
    // it is taken.
    cell.AnimationConfig = _config;
    cell.SetData(_data.at(dataIndex));
    return cell;
}

void MetaScrollView::Initialize() {
    BaseFullScreenView::Initialize();
    _metaWorlds.clear();
    _metaUpgradeSystem = &Systems().MetaSystem().GetMetaUpgradeSystem(nullptr);
    _scrollerController = std::make_unique<ScrollerController>();
    _scrollerController->Initialize(*_viewRefs.ScrollRect, _config);
    // Needs the upgrade system, for the progress, and the controller, for the rows, so both are
    // set up above.
    BuildRows();
    Animator& clouds = *_viewRefs.CloudAnimator;
    clouds.SetSpeed(_config.CloudAnimationSpeed);
    clouds.ResetTrigger(std::string(PLAY_CLOUD_ANIMATION));
    clouds.Rebind();
    clouds.Update(0);
}

void MetaScrollView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { CloseList(); });
    OnTap(_viewRefs.HomeButton, [this] { CloseList(); });
    OnTap(_viewRefs.BackButton, [this] { BackToList(); });
}

void MetaScrollView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    const auto* handler = std::any_cast<Ref<IMetaWorldView>>(&model);
    // A model of another type, or an empty reference, gives null; the screen then works without a
    // meta view to disable and enable.
    _metaViewHandler = handler && *handler ? dynamic_cast<IMetaView*>(handler->Get()) : nullptr;
    _cloudAnimationPlaying = false;
    _worldOnView = -1;
    const ThemeData& theme = CurrentThemeData();
    _viewRefs.BgMaterial->SetGradient({theme[Role::Sky], theme[Role::Horizon]});
    SetListState(true);
    if (_metaViewHandler) {
        _metaViewHandler->Disable();
    }

    const IMetaSystem& meta = Systems().MetaSystem();
    const int inProgress = meta.GetMetaInProgress();
    const int worlds = static_cast<int>(meta.GetWorldDataList().size());
    // With a single world there is nothing to scroll.
    const float share = worlds > 1 ? static_cast<float>(inProgress) / static_cast<float>(worlds - 1) : 0;
    // Built again on each showing, because the progress may have moved on since `Initialize`.
    BuildRows();
    // A list shorter than its room stands in the middle of it.
    ui::RecyclingList& list = *_viewRefs.ScrollRect;
    ui::Insets padding = list.Padding();
    // A list 600 taller than its rows gets 300 above them; once the rows fill the height, the
    // padding is 0.
    padding.Top = std::max((list.Height() - MetaScrollViewItem::Height * static_cast<float>(worlds)) / 2, 0.0f);
    list.SetPadding(padding);
    // The rows run from the last world down: the one in progress lies `share` of the way up from the bottom.
    _viewRefs.ScrollRect->ReloadData(1 - share);
    // The list starts a little off its goal and slides in: a share of 0.5 at index 2 starts from
    // 0.65, and one of 0.75 at index 3 from 0.525. `OutBack` overshoots the goal, so the position
    // is clamped; a slide from 0.15 to 0 would otherwise dip below the bottom.
    const float from = inProgress < 3 ? share + 0.15f : share * 0.7f;
    tween::Float(WhileShown(), from, share, SettleSeconds, [this](float position) {
        _viewRefs.ScrollRect->SetNormalizedPosition(Clamp01(position));
    }).Ease(Ease::OutBack);
}

void MetaScrollView::Hide() {
    BaseFullScreenView::Hide();
    for (auto& [index, world] : _metaWorlds) {
        if (world) {
            // The worlds stay in the cache, so that a later `ShowWorld` can switch them on again.
            world->GetNode().SetActive(false);
        }
    }
}

void MetaScrollView::SetListState(bool state) {
    _viewRefs.CloseMetaButtonContainer->SetActive(state);
    _viewRefs.Container->SetActive(state);
    _viewRefs.MetaView->SetActive(!state);
}

void MetaScrollView::BuildRows() {
    const IMetaSystem& meta = Systems().MetaSystem();
    const std::vector<MetaWorldData> worlds = meta.GetWorldDataList();
    std::vector<ScrollerData> rows;
    for (int i = 0; i < std::ssize(worlds); ++i) {
        ScrollerData row{.Listener = Ref<IMetaScrollViewListener>(*this),
                         .Index = i,
                         .CompletedMetas = meta.GetMetaInProgress(),
                         .MetaProgress = _metaUpgradeSystem->GetMetaProgress(),
                         .MetaWorldData = worlds[i]};
        // With index 2 in progress, worlds 0 to 2 are open and 3 onwards are locked.
        row.IsLocked = row.CompletedMetas < row.Index;
        // Inserting at the front reverses the order: worlds 0, 1, 2 become rows 2, 1, 0. `Index`
        // keeps the place in the order of play, so it must not be read as a row number.
        rows.insert(rows.begin(), std::move(row));
    }
    _scrollerController->SetData(std::move(rows));
}

void MetaScrollView::OnMetaWorldPressed(int worldIndex) {
    // A second press before the clouds' action has run would queue another world on top of the
    // first.
    if (_cloudAnimationPlaying) {
        return;
    }
    const MetaWorldData world = Systems().MetaSystem().GetMetaDataAtIndex(worldIndex);
    const ThemeData& theme = CurrentThemeData();
    // In dark mode the theme's colours move a tenth of the way to the world's; in light mode the
    // world's colours replace them.
    const float share = Systems().ThemeSystem().IsDarkMode() ? 0.1f : 1.0f;
    _viewRefs.BgMaterial->SetGradient(
        {Lerp(theme[Role::Sky], world.BgTopColor, share), Lerp(theme[Role::Horizon], world.BgBottomColor, share)});
    PlayCloudAnimation([this, worldIndex] { ShowWorld(worldIndex); });
    PlayButtonImpact();
}

void MetaScrollView::ShowWorld(int worldIndex) {
    SetListState(false);
    // Looking up with brackets adds an empty entry for a world not seen before, which is filled
    // below.
    Ref<BaseMetaWorld>& cached = _metaWorlds[worldIndex];
    const MetaWorldTemplate& world = _metaUpgradeSystem->GetMetaWorldAtIndex(worldIndex);
    // A special world put into the order since moves the others along.
    if (cached && cached->WorldData.MetaWorldId != world.WorldData.MetaWorldId) {
        cached->GetNode().Destroy();
        cached = nullptr;
    }
    if (!cached) {
        cached = world.Create(*_viewRefs.MetaContainer);
        // The id stored here is what the check above compares on the next visit.
        cached->WorldData = world.WorldData;
    }
    Node& node = cached->GetNode();
    node.SetActive(true);
    if (auto* world = dynamic_cast<MetaWorld*>(cached.Get())) {
        world->PlayMetaObjectsIdleAnimations();
    }
    // Read before the scale is zeroed, so the world must be at its resting size here; `BackToList`
    // gives that size back after shrinking it. The delay equals the pop's length, so the world is
    // full size after 0.5 s.
    const Vec3 scale = node.LocalScale();
    node.SetLocalScale(0);
    tween::Scale(node, scale, WorldPopSeconds).Ease(Ease::OutBack).Delay(WorldPopSeconds);
    _viewRefs.MetaWorldName->SetText(NumberedWorldName(worldIndex, cached->WorldData));
    _worldOnView = worldIndex;
}

BaseMetaWorld* MetaScrollView::WorldOnView() const {
    // `find` leaves the cache untouched, and the -1 that stands for no world has no entry, so it
    // gives null.
    const auto found = _metaWorlds.find(_worldOnView);
    return found == _metaWorlds.end() || !found->second || !found->second->GetNode().IsActive() ? nullptr
                                                                                                : found->second.Get();
}

void MetaScrollView::BackToList() {
    for (auto& [index, world] : _metaWorlds) {
        if (!world) {
            continue;
        }
        Node& node = world->GetNode();
        if (!node.IsActive()) {
            continue;
        }
        // A world still popping in first reaches its full size, which it is given back once hidden.
        tween::Kill(node, true);
        const Vec3 rest = node.LocalScale();
        tween::Scale(node, 0, WorldPopSeconds).Ease(Ease::InBack).OnComplete([&node, rest] {
            // Hidden before the size is restored, so that the full-size world does not flash up.
            node.SetActive(false);
            node.SetLocalScale(rest);
        });
    }
    // The index is cleared and the list shown only when the clouds' action runs, so `WorldOnView`
    // can still return the shrinking world until it is hidden.
    PlayCloudAnimation([this] {
        _worldOnView = -1;
        SetListState(true);
    });
}

// Serves both the list's close button and the home button of a world on view.
void MetaScrollView::CloseList() {
    Systems().UISystem().HideView(Views::MetaScrollView);
    if (_metaViewHandler) {
        _metaViewHandler->Enable();
    }
}

void MetaScrollView::PlayCloudAnimation(Action action) {
    _cloudAnimationPlaying = true;
    _viewRefs.CloudAnimator->SetTrigger(std::string(PLAY_CLOUD_ANIMATION));
    // The action runs on a timer, not on an event of the clip, and `CloudAnimationSpeed` does not
    // scale the delay. At twice the speed the puffs are all at full size from about 0.34 to 0.55
    // s, so a change of speed needs a matching `CloudActionDelay`.
    tween::DelayedCall(WhileShown(), _config.CloudActionDelay, [this, action = std::move(action)] {
        // Cleared before the action, so that the action may itself start the clouds again.
        _cloudAnimationPlaying = false;
        Invoke(action);
    });
}

void MetaScrollView::SetUserProfileIconTransform(Node& transform) {
    // The parent is changed first, because the position set next is relative to it.
    _viewRefs.UserProfileIconTransform->SetParent(transform, false);
    _viewRefs.UserProfileIconTransform->SetLocalPosition(ProfileIconPlace);
}

} // namespace velkit
