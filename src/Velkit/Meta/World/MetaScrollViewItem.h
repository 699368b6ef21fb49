/*
 * Declares the list cell for one world, with refs to the parts that Create makes and SetData
 * updates. The lock state and index kept from the last SetData decide what a tap does.
 */
#pragma once

#include "Velkit/Meta/World/MetaScrollViewAnimationConfig.h"
#include "Velkit/Meta/World/ScrollerData.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace velkit {

/// A world of the world list: its picture, its name and how far it is built; a locked one is grey and padlocked.
class MetaScrollViewItem : public ui::ListCell {
public:
    static constexpr float Height = 950;

    static MetaScrollViewItem& Create(Node& parent);

    void SetData(const ScrollerData& data);
    void SetupCurrentState(float progress);
    void RefreshItem();
    void OnMetaWorldButtonPressed();

    bool IsLocked() const { return _isLocked; }
    // Counts from zero, while the node's name counts from one.
    int Index() const { return _index; }

    Ref<ui::Node> LockIcon;
    Ref<ui::Node> TickIcon;
    Ref<ui::Node> ProgressIcon;
    Ref<ui::Image> MetaWorldImage;
    Ref<ui::Panel> MetaBannerImage;
    Ref<AdaptiveText> MetaWorldNameText;
    Ref<ui::Button> MetaWorldButton;
    // The same node as LockIcon: that ref shows or hides it, this one turns it.
    Ref<ui::Node> LockTransform;
    Ref<ui::Panel> MetaProgress;
    Ref<AdaptiveText> MetaProgressText;
    // SetData leaves this alone; it must be set by the cell's owner before a locked row is tapped.
    MetaScrollViewAnimationConfig AnimationConfig;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _index = 0;
    bool _isLocked = false;
    MetaWorldData _metaWorldData;
    Tween _lockPunchTween;
    Ref<IMetaScrollViewListener> _listener;
    Scope _pressed;
};

} // namespace velkit
