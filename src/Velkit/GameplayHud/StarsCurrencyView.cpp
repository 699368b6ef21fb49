/*
 * Writes the star total into a counter pill and follows it through a subscription held from `Show`
 * to `Hide`. `Initialize` has to run first, as it finds the star system or leaves it null, and
 * without one `Show` and `Hide` do nothing.
 */
#include "Velkit/GameplayHud/StarsCurrencyView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Meta/Saga/SagaGatedMeta.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace velkit {

StarsCurrencyView& widgets::StarsCounter(Node& parent, float width) {
    CounterPill& pill = Counter(parent, "Stars", "common/star", width);
    pill.Group().SetTakesTouches(false);
    return pill.Add<StarsCurrencyView>(pill);
}

void StarsCurrencyView::Initialize() {
    // The cast is to a reference, so under the gated saga a level mode that is no `IStarView`
    // throws `std::bad_cast`.
    _starSystem = SagaGatedMeta::Active() ? &dynamic_cast<IStarView&>(Systems().LevelSystem().LevelMode()) : nullptr;
    GetNode().SetActive(static_cast<bool>(_starSystem));
    UpdateStars();
}

void StarsCurrencyView::Show() {
    if (_starSystem) {
        UpdateStars();
        _starSystem->StateSubscription().Subscribe(*this);
    }
}

void StarsCurrencyView::Hide() {
    if (_starSystem) {
        _starSystem->StateSubscription().UnSubscribe(*this);
    }
}

void StarsCurrencyView::UpdateStars() {
    if (_starSystem) {
        _pill->Value->SetText(std::to_string(_starSystem->TotalStars()));
    }
}

void StarsCurrencyView::UpdateStars(int count) {
    _oldStarsCount = count;
    _pill->Value->SetText(std::to_string(count));
}

void StarsCurrencyView::PlayAnimation() {
    _countDown.Kill();
    // Each step also lowers `_oldStarsCount`, so after a full run another needs a new
    // `Show(count)` first.
    _countDown =
        tween::Int(*this, _oldStarsCount, 0, 0.5f, [this](int count) { UpdateStars(count); }).Ease(Ease::Linear);
}

} // namespace velkit
