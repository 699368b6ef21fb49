#pragma once

#include "Velkit/Kit.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressViewConfig.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"

#include <vector>

namespace velkit {

class AdaptiveText;

struct MechanicUnlockProgressViewRefs {
    Ref<ui::Node> Container;
    Ref<ui::Image> MechanicImage;
    Ref<ui::Panel> FillBar;
    Ref<AdaptiveText> ProgressText;
    /// Everything that fades away on unlocking.
    std::vector<Ref<ui::Node>> LockedStateVisuals;
    /// Everything that takes its place.
    Ref<ui::Node> MechanicUnlockContainer;
    Ref<ui::Node> MechanicUnlockVFX;
};

/// The bar on a level-complete screen that fills towards the next mechanic, and opens it on the level before.
class MechanicUnlockProgressView : public Component {
public:
    MechanicUnlockProgressViewRefs Refs;

    /// Its rectangle, for placing it.
    ui::Node& Box() const { return static_cast<ui::Node&>(GetNode()); }

    void Initialize();
    void Show(float delay);
    /// If the bar is due, it appears after `delay` seconds as it stood before this level, and then fills.
    void UpdateState(float delay);
    void Hide();
    /// From `UpdateState` until the bar has risen, filled and, on the level before, opened.
    bool IsComingIn() const;

    void SetState(bool state);
    /// Shows the saved fill, without motion.
    void SetCurrentState();
    /// Saves the fill at which the bar would end.
    void ForceUpdateState();

private:
    void ResetVisuals();
    void Appear();
    void SetNextState();
    void ShowUnlocked();
    void ShowFill(float fill);
    Tween Play(Tween tween, Ease ease);

    MechanicUnlockProgressViewConfig _config =
        LoadConfig<MechanicUnlockProgressViewConfig>("MechanicUnlockProgressViewConfig");
    Scope _motion;
    /// What `_motion` runs, to tell when the bar is in.
    std::vector<Tween> _moves;
};

namespace widgets {
/// The bar on a card of its own, 1080 by 280 units before its configured scale. It is hidden until it is shown.
MechanicUnlockProgressView& MechanicProgress(Node& parent);
} // namespace widgets

} // namespace velkit
