/*
 * Turns the price still owed on an object into what the player sees. `Remaining` is the source:
 * `Progress` is derived from it, and the mask and the shadow follow. `Init` has to run first, as
 * it gathers the renderers and sets `Remaining`; once a payment has changed `Remaining`,
 * `UpdateProgress` brings the look into line. An object that is not complete stays hidden after
 * `Init` until `Activate` shows it.
 */
#include "Velkit/Meta/World/MetaObject.h"

#include "Velkit/Meta/World/MetaObjectAnimation.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float UnlockSeconds = 0.3f;

} // namespace

void MetaObject::Init(MetaObjectState state, int progress) {
    if (MeshRenderers.empty() && RootObject) {
        for (MeshRenderer* renderer : RootObject->FindAllInChildren<MeshRenderer>()) {
            if (!Shadow || !renderer->GetNode().IsWithin(*Shadow)) {
                MeshRenderers.emplace_back(*renderer);
            }
        }
    }
    Progress = 0;
    if (state == MetaObjectState::Complete) {
        Remaining = 0;
        MetaObjectAnimation->CompletedIdle();
    } else {
        // The system keeps the saved amount within the price; the clamp keeps a wrong one from overfilling the mask.
        Remaining = state == MetaObjectState::Inprogress ? std::clamp(Cost - progress, 0, Cost) : Cost;
    }
    // Hidden first, so that a later `Activate` finds it inactive and can play the drop-in; a
    // complete object is shown again below without one.
    if (RootObject) {
        RootObject->SetActive(false);
    }
    UpdateProgress();
    if (state == MetaObjectState::Complete) {
        Activate(false);
        UnlockItem();
    }
}

void MetaObject::UpdateProgress() {
    // With a cost of 10 and 4 remaining this gives 1 - 0.4 = 0.6. A cost of 0 counts as paid,
    // which also avoids the division.
    Progress = Cost > 0 ? 1 - static_cast<float>(Remaining) / static_cast<float>(Cost) : 1;
    SetMask(Progress);
    SetShadows(Remaining == 0);
}

void MetaObject::Activate(bool canAnimate, Action callback) {
    if (!RootObject) {
        Log::Error("[MetaObject] RootObject is null in Activate. Possible cause: not serialized, lost reference, or "
                   "incorrect instantiation.");
    } else {
        const bool wasInactive = !RootObject->IsActive();
        RootObject->SetActive(true);
        // An object already visible, or one that may not animate, drops the callback uncalled.
        if (wasInactive && canAnimate) {
            MetaObjectAnimation->Spawn(std::move(callback));
        }
    }
    UpdateProgress();
}

void MetaObject::UnlockItem() {
    if (MeshRenderers.empty()) {
        return;
    }
    _unlock.Kill();
    const float from = MeshRenderers.front() ? MeshRenderers.front()->GetMaterial().Mask : 0;
    _unlock = tween::Float(*MeshRenderers.front(), from, 1, UnlockSeconds, [this](float mask) { SetMask(mask); });
}

void MetaObject::SetMask(float mask) {
    for (const Ref<MeshRenderer>& renderer : MeshRenderers) {
        if (renderer) {
            Material material = renderer->GetMaterial();
            material.Mask = mask;
            renderer->SetMaterial(material);
        }
    }
}

void MetaObject::SetShadows(bool state) {
    // The flag starts true, so the first call for an unpaid object switches the shadow off.
    if (state != _shadowsState) {
        _shadowsState = state;
        if (Shadow) {
            Shadow->SetActive(state);
        }
    }
}

} // namespace velkit
