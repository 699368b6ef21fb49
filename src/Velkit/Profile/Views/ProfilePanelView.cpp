/*
 * Fills one category's grid, tracks the player's pick, and scrolls to the cell worth seeing when
 * the panel opens. UpdateVisuals rebuilds _shownCells from fresh panel data, and the focusing and
 * swelling steps work on that list, so it has to run before them. A tap on an unlocked cell moves
 * _pickedId and announces the look, while the saved selection stays as it was until SaveSelection.
 */
#include "Velkit/Profile/Views/ProfilePanelView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Profile/ProfileSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

// The member's initializer does the loading, so constructing this wrapper is enough to read the
// config.
struct LoadedPanelConfig {
    ProfilePanelViewConfig Config = LoadConfig<ProfilePanelViewConfig>("ProfilePanelViewConfig");
};

std::string HowToUnlock(const ProfileAsset& asset) {
    return asset.IsFromLevelProgression() ? Localized(Key::ProfileEditView_Floater1, {asset.UnlockLevel})
                                          : Localized(Key::ProfileEditView_Floater2, {NameOf(asset.UnlockSource)});
}

} // namespace

const ProfilePanelViewConfig& ProfilePanelViewConfig::Get() {
    return AppLocal<LoadedPanelConfig>().Config;
}

tween::Sequence PlayAssetFeedback(Node& picture, float recordedScale) {
    const ProfilePanelViewConfig& config = ProfilePanelViewConfig::Get();
    // A swell may still be running from an earlier call. Killing it and then setting the scale
    // makes the new one start from recordedScale, not from a half-swollen size. With the defaults
    // a picture goes from 1 to 1.015 and back to 1.
    tween::Kill(picture);
    picture.SetLocalScale(recordedScale);
    return tween::Sequence(picture)
        .Append(tween::Scale(picture, config.Scale + recordedScale, config.ScaleOutTime).Ease(Ease::InOutBack))
        .Append(tween::Scale(picture, recordedScale, config.ScaleBackTime).Ease(Ease::OutBack))
        .OnKill([&picture, recordedScale] { picture.SetLocalScale(recordedScale); });
}

ProfileAssetSubSystem& ProfilePanelView::Assets() const {
    return ProfileSystem::Get().Assets(_viewRefs.PanelItemType);
}

void ProfilePanelView::InitializeButtons() {
    // A press on the scroll area ends the automatic scroll, which would otherwise keep moving the
    // grid against the finger.
    _viewRefs.Scroll->OnPressed.Subscribe(*this, [this] { _scrollTween.Kill(); });
}

void ProfilePanelView::Reset() {
    // Lets the next Show scroll to new unlocks again. The cells take up the restored pick at the
    // next UpdateVisuals, which Show runs.
    _hasFocusedNewUnlocks = false;
    _pickedId = Assets().CurrentSelectedId();
    _viewRefs.BlurEffect->SetActive(ProfileSystem::Get().ProfileConfig().ShowPanelBlurEffect);
}

void ProfilePanelView::Show(const std::any& model) {
    BaseResourceView::Show(model);
    UpdateVisuals();

    // Gives the size of _shownCells when nothing matches, an index that FocusItemAtIndex turns
    // into the top row.
    const auto indexOf = [this](auto isWanted) {
        return static_cast<int>(std::ranges::find_if(_shownCells, isWanted) - _shownCells.begin());
    };
    const int firstNew = indexOf([](const auto& cell) { return cell->Data.IsNewlyUnlocked; });
    // The bound is tested first, so the flag is spent only when there is a new cell to scroll to.
    // Later calls then go to the picked cell until Reset clears the flag.
    if (firstNew < std::ssize(_shownCells) && !std::exchange(_hasFocusedNewUnlocks, true)) {
        FocusItemAtIndex(firstNew, true);
    } else {
        FocusItemAtIndex(indexOf([this](const auto& cell) { return cell->Data.Id == _pickedId; }), false);
    }
}

void ProfilePanelView::Hide() {
    BaseResourceView::Hide();
    Systems().UISystem().HideView(Views::GameFloaterView);
    _scrollTween.Kill();
}

void ProfilePanelView::UpdateVisuals() {
    const ProfileAssetPanelData panel = Assets().GetPanelData();
    _viewRefs.Blocker->SetActive(!panel.IsUnlocked);
    _viewRefs.NoItemsBackground->SetActive(!panel.IsUnlocked);
    // The category by its own name, which the translations need not repeat: the tab above already says it.
    _viewRefs.NoItemsText->SetArgs(
        {static_cast<float>(panel.UnlockingLevel), std::string(NameOf(_viewRefs.PanelItemType))});

    _shownCells.clear();
    for (const ProfileAssetPanelEntry& entry : panel.Entries) {
        // An id seen for the first time yields an empty slot, so each cell is made and its tap
        // handler attached once, then reused.
        auto& cell = _viewsById[entry.Id];
        if (!cell) {
            cell = ProfilePanelItemView::Create(*_viewRefs.ItemsRoot, _viewRefs.PanelItemType, entry.Id);
            OnTap(cell->SelectButton, [this, cell] { OnItemClicked(*cell); });
        }
        cell->Data = entry;
        // Moving each cell to the end in turn leaves the siblings in the order of the entries,
        // however they stood before.
        cell->GetNode().SetAsLastSibling();
        cell->UpdateItemViewVisuals(panel.IsUnlocked, entry.Id == _pickedId);
        if (entry.IsVisible) {
            _shownCells.push_back(cell);
        }
    }
}

void ProfilePanelView::OnItemClicked(ProfilePanelItemView& cell) {
    // A locked cell explains how to unlock it and leaves the pick alone.
    if (!cell.Data.IsUnlocked) {
        cell.ShakeLock();
        Systems().UISystem().ShowView({Views::GameFloaterView, FloaterData{.Text = HowToUnlock(cell.Data)}});
        return;
    }
    _pickedId = cell.Data.Id;
    if (cell.Data.IsNewlyUnlocked) {
        Assets().ClearItemNotification(_pickedId);
    }
    // Fired before UpdateVisuals, which replaces the cell's Data with a fresh entry.
    Picked.Fire(cell.Data.Visual);
    UpdateVisuals();
}

// Turns a cell index into a normalized scroll position, where 1 is the top row and 0 the last. Ten
// cells at three per row make (10 + 2) / 3 = 4 rows; index 7 is in row 2, so the target is 1 -
// 2/3, about 0.33.
void ProfilePanelView::FocusItemAtIndex(int targetIndex, bool hasDelay) {
    const ProfilePanelViewConfig& config = ProfilePanelViewConfig::Get();
    // A configured 0 would divide by zero below.
    const int perRow = std::max(config.ItemsPerRow, 1);
    const int count = static_cast<int>(_shownCells.size());
    const int rows = (count + perRow - 1) / perRow;
    const int row = targetIndex < count ? targetIndex / perRow : 0;
    // With one row or none there is nothing to divide by, so the position stays at the top.
    const float target = rows > 1 ? 1 - static_cast<float>(row) / static_cast<float>(rows - 1) : 1;

    ui::ScrollArea& scroll = *_viewRefs.Scroll;
    // Cells may just have been added or reordered, and a normalized position depends on the
    // current layout.
    scroll.UpdateLayout();
    scroll.SetNormalizedPosition(hasDelay ? 1 : target);
    _scrollTween.Kill();
    if (hasDelay) {
        // With the defaults row 2 takes 0.2 seconds, while row 8 would take 0.8 and is capped at
        // 0.75.
        const float seconds =
            std::min(static_cast<float>(row) * config.DurationOfEachRowScroll, config.MaxScrollDuration);
        _scrollTween =
            tween::Float(*this, 1, target, seconds, [&scroll](float at) { scroll.SetNormalizedPosition(at); })
                .Delay(config.DurationOfDelayInEachScrollInFocus)
                .Ease(Ease::InOutSine)
                .OnComplete([this] { BoopAllNewItems(); });
    }
}

void ProfilePanelView::BoopAllNewItems() {
    const tween::Sequence boops(*this);
    for (const auto& cell : _shownCells) {
        if (cell->Data.IsNewlyUnlocked) {
            boops.Append(PlayAssetFeedback(cell->GetNode()))
                .AppendInterval(ProfilePanelViewConfig::Get().BoopAllNewItemsDelay);
        }
    }
}

} // namespace velkit
