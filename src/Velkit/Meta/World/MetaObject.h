#pragma once

#include "Velkit/Kit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace velkit {

class MetaObjectAnimation;

NAMED_ENUM(MetaObjectState, Inactive, Inprogress, Complete);

/// One thing of a world that the player buys: a cottage, a tree. It fills from grey to its colours as it is paid.
struct MetaObject {
    Ref<Node> RootObject;
    Ref<velkit::MetaObjectAnimation> MetaObjectAnimation;
    /// In meta currency.
    int Cost = 10;
    /// Its parts, whose mask shows how much is paid; found under `RootObject`, the shadow aside, when left empty.
    std::vector<Ref<MeshRenderer>> MeshRenderers;
    /// The shadow it casts on the ground, which shows once it is built. May be null.
    Ref<Node> Shadow;

    /// 0 to 1.
    float Progress = 0;
    /// Currency still needed.
    int Remaining = 0;

    /// Built from the saved counters: `progress` is what was paid into an object in progress.
    void Init(MetaObjectState state, int progress);
    /// Makes the mask and the shadow follow `Remaining`.
    void UpdateProgress();
    /// Shows it; only an object that was hidden, and may animate, drops in and then calls `callback`.
    void Activate(bool canAnimate, Action callback = {});
    /// Brings the mask to full colour.
    void UnlockItem();

private:
    void SetMask(float mask);
    void SetShadows(bool state);

    bool _shadowsState = true;
    Tween _unlock;
};

} // namespace velkit
