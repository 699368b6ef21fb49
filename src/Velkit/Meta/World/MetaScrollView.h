#pragma once

#include "Velkit/Meta/World/MetaScrollViewAnimationConfig.h"
#include "Velkit/Meta/World/ScrollerData.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Panel.h"
#include "engine/ui/scroll/RecyclingList.h"

#include <map>

namespace velkit {

class BaseMetaWorld;
class IMetaUpgrade;
class IMetaView;
class MetaScrollViewItem;

/// Serves the world list's rows to its recycling list.
class ScrollerController : public Object, public ui::ListSource {
public:
    /// The cells take their lock's shake from `config`.
    void Initialize(ui::RecyclingList& scroller, const MetaScrollViewAnimationConfig& config);
    void SetData(std::vector<ScrollerData> data) { _data = std::move(data); }
    const std::vector<ScrollerData>& Data() const { return _data; }
    ui::RecyclingList& MyScroller() const { return *_myScroller; }

    int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(int dataIndex) override;
    ui::ListCell& GetCellView(ui::RecyclingList& list, int dataIndex) override;

private:
    std::vector<ScrollerData> _data;
    Ref<ui::RecyclingList> _myScroller;
    MetaScrollViewAnimationConfig _config;
};

struct MetaScrollViewRefs : BaseFullScreenViewRefs {
    /// The list, with its buttons.
    Ref<ui::Node> Container;
    /// What shows one world in full.
    Ref<ui::Node> MetaView;
    Ref<ui::Node> UserProfileIconTransform;
    Ref<BaseButton> CloseButton;
    Ref<ui::Node> CloseMetaButtonContainer;
    /// The parent of the worlds on view.
    Ref<ui::Node> MetaContainer;
    Ref<BaseButton> BackButton;
    Ref<BaseButton> HomeButton;
    Ref<AdaptiveText> MetaWorldName;
    Ref<ui::Node> MetaBannerImg;
    /// Behind everything; its top colour follows the world on view.
    Ref<ui::Panel> BgMaterial;
    /// Clouds that cover the change between the list and a world, with the trigger "Play".
    Ref<Animator> CloudAnimator;
    Ref<ui::RecyclingList> ScrollRect;
};

/// Every world, the last at the top: the locked ones grey, the built ones ticked. A world that is open to the
/// player can be looked at in full. Its model is the home page's `IMetaView`.
class MetaScrollView : public BaseFullScreenView<MetaScrollViewRefs>, public IMetaScrollViewListener {
public:
    static constexpr std::string_view PLAY_CLOUD_ANIMATION = "Play";

    void Show(const std::any& model) override;
    void Hide() override;

    void OnMetaWorldPressed(int worldIndex) override;
    void SetUserProfileIconTransform(Node& transform) override;

    bool IsCloudAnimationPlaying() const { return _cloudAnimationPlaying; }
    /// The world on view, if one is.
    BaseMetaWorld* WorldOnView() const;
    const ScrollerController& Scroller() const { return *_scrollerController; }

private:
    void Initialize() override;
    void InitializeButtons() override;
    void AnimateIn() override {}
    void SetListState(bool state);
    void BuildRows();
    void ShowWorld(int worldIndex);
    void BackToList();
    void CloseList();
    void PlayCloudAnimation(Action action);

    Ref<IMetaView> _metaViewHandler;
    std::map<int, Ref<BaseMetaWorld>> _metaWorlds;
    Ref<IMetaUpgrade> _metaUpgradeSystem;
    bool _cloudAnimationPlaying = false;
    int _worldOnView = -1;
    std::unique_ptr<ScrollerController> _scrollerController;
    MetaScrollViewAnimationConfig _config = LoadConfig<MetaScrollViewAnimationConfig>("MetaScrollViewAnimationConfig");
};

} // namespace velkit
