/*
 * Drives one booster button. UpdateState derives the visible parts from the lock, inventory and
 * price of _booster, and is registered for inventory events from Initialize to Uninitialize. A tap
 * goes through ApplyBooster to the IBoosterUseView, while UseClicked plays the feedback and then
 * passes the click to the booster or shows the unlock bubble. _booster must be set before any of
 * these read it.
 */
#include "Velkit/Booster/Bar/BaseBoosterUseView.h"

#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void BaseBoosterUseView::Initialize(IBoosterUseView& iBoosterUseView) {
    _iBoosterUseView = iBoosterUseView;
    _refs.UseButton->OnClick.Subscribe(*this, [this] { ApplyBooster(); });
    EventManager::OnUpdateBoosterInventory().AddObserver(*this, &BaseBoosterUseView::UpdateState);
}

void BaseBoosterUseView::Uninitialize() {
    EventManager::OnUpdateBoosterInventory().RemoveObserver(*this);
}

void BaseBoosterUseView::UpdateState() {
    const BoosterSettings& settings = _booster->Settings();
    const bool isUnlocked = IsUnlocked();
    // While this holds, exactly one of the two cost objects below shows, chosen by
    // IsBoughtDirectly. A locked booster shows neither price, count nor infinity sign.
    const bool isForSale = isUnlocked && !_booster->IsInInventory();

    _refs.UseButton->SetLook(isUnlocked ? Surface::Card : Surface::Locked);
    _refs.Icon->SetActive(isUnlocked);
    _refs.IconBackground->SetActive(isUnlocked);
    _refs.LockedObject->SetActive(!isUnlocked);
    _refs.UnlockLevelText->SetText(Key::Game_Booster_UnlockLevel, {settings.UnlockingLevel});
    _refs.UnlockBubbleObject->Label->SetArgs({settings.UnlockingLevel});
    _refs.UnlockBubbleObject->SetActive(false);

    _refs.InventoryObject->SetActive(isUnlocked && _booster->Inventory() > 0 && !settings.IsInfinite);
    _refs.InventoryObject->Label->SetText(std::to_string(_booster->Inventory()));
    _refs.InfinityObj->SetActive(isUnlocked && settings.IsInfinite);
    _refs.CostObject->SetActive(isForSale && _booster->IsBoughtDirectly());
    _refs.CostText->SetText(std::to_string(settings.CostPerBooster));
    _refs.CostObjectRVDriven->SetActive(isForSale && !_booster->IsBoughtDirectly());
}

void BaseBoosterUseView::ApplyBooster() {
    if (!Systems().BoostersSystem().DisablesOtherBoosters()) {
        _iBoosterUseView->UseBooster(*this);
    }
}

void BaseBoosterUseView::UseClicked() {
    Punch();
    PlayButtonImpact();
    if (IsUnlocked()) {
        _booster->OnBoosterClick(Bind(*this, [this] { UpdateState(); }), Bind(*this, [this] { OnShowBooster(); }));
    } else {
        ShowUnlockBubble();
    }
}

void BaseBoosterUseView::OnShowBooster() {
    if (_booster->CanUseBooster()) {
        _iBoosterUseView->OnShowBooster(_booster->Settings().Impact);
    }
}

void BaseBoosterUseView::Punch() {
    // BoosterCollectionComplete scales the same rect through the same handle, so the running tween
    // is ended first; two at once would fight over the scale.
    _punchTween.Kill(true);
    _punchTween = tween::PunchScale(_refs.BoosterViewRect, 0.2f, 0.5f, 5, 0.5f);
}

void BaseBoosterUseView::ShowUnlockBubble() {
    SpeechBubble& bubble = *_refs.UnlockBubbleObject;
    // A tap while the bubble is showing starts it over: the old sequence has to go before the
    // scale is reset, or it would keep changing it. The new one lasts 0.3 + 0.75 + 0.2 = 1.25
    // seconds. Its last callback holds a reference to the bubble, which must outlive it.
    _unlockInfoSequence.Kill();
    bubble.SetLocalScale(0.5f);
    bubble.SetActive(true);
    _unlockInfoSequence = tween::Sequence(bubble)
                              .Append(tween::Scale(bubble, 1, 0.3f).Ease(Ease::OutBack))
                              .AppendInterval(0.75f)
                              .Append(tween::Scale(bubble, 0.5f, 0.2f).Ease(Ease::InBack))
                              .OnComplete([&bubble] { bubble.SetActive(false); });
}

void BaseBoosterUseView::ActivateWarning() {
    if (IsUnlocked()) {
        _refs.UseButton->Motion().PlayCTAAnimation();
    }
}

void BaseBoosterUseView::BoosterCollectionComplete() {
    UpdateState();
    tween::Scale(_refs.InventoryObject, 1, 0.2f).From(0.6f).Ease(Ease::OutBack);
    _punchTween.Kill(true);
    // Two yoyo loops of 0.1 seconds grow the rect to 1.2 and bring it back to its starting scale,
    // 0.2 seconds in all.
    _punchTween = tween::Scale(_refs.BoosterViewRect, 1.2f, 0.1f).Ease(Ease::Linear).Loops(2, LoopType::Yoyo);
}

} // namespace velkit
