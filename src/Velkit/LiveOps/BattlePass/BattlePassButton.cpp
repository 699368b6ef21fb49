/*
 * Draws the pass on the home page from the state of `BattlePassAccessSystem`: the ring, the count
 * of waiting tiers and the season's picture. `Decorate` builds the pictures that `ShowCollectable`
 * later fills, so it has to run first. While shown, the button is subscribed to the seasonal
 * theme, and each change of theme sets the pictures again.
 */
#include "Velkit/LiveOps/BattlePass/BattlePassButton.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {

void BattlePassButton::Decorate(BattlePassButton& button) {
    ui::Node& art = *button._refs.Art;
    button._collectable = widgets::Picture(art, {}, 148);

    auto& won = ui::Row(art, {.Gap = 8}).At(0, 0).Hidden();
    button._flyingCollectable = widgets::Picture(won, {}, 148);
    auto& amount = widgets::OutlinedLabel(won, "", 88);

    // The copy starts 300 units towards the middle of the screen, so the sign depends on the side
    // the button is on.
    const float towardsMiddle = button.MainMenuDirection() == ButtonDirectionEnums::Left ? 300 : -300;
    const Clip collecting = Clip()
                                .Active(won, {{0, true}, {1.3f, false}})
                                .Scale(won, {{0, 0}, {0.35f, 1, Ease::OutBack}, {0.95f, 1}, {1.3f, 0.4f}})
                                .MoveX(won, {{0, towardsMiddle}, {0.95f, towardsMiddle}, {1.3f, 0, Ease::InBack}})
                                .Scale(*button._collectable, {{1.25f, 1}, {1.4f, 1.3f}, {1.65f, 1, Ease::OutBack}});
    button.SetCollectable(art.Add<Animator>().AddState("Idle").AddState(CollectionKey, collecting, {.Then = "Idle"}),
                          amount);
}

void BattlePassButton::Show(LoadHomeContextType context) {
    BaseLiveOpsAnimationButton::Show(context);
    Systems().SeasonalThemeSystem().StateSubscription().Subscribe(*this);
}

void BattlePassButton::Hide() {
    BaseLiveOpsAnimationButton::Hide();
    // Undoes the subscription made in `Show`, so a hidden button no longer hears of seasons.
    Systems().SeasonalThemeSystem().StateSubscription().UnSubscribe(*this);
}

void BattlePassButton::ApplyTheme(ThemeType theme) {
    BaseLiveOpsAnimationButton::ApplyTheme(theme);
    ShowCollectable();
}

void BattlePassButton::ShowCollectable() {
    const Sprite picture = TheBattlePass().Look().CollectableIcon;
    for (const auto& image : {_collectable, _flyingCollectable, _refs.LockedImg}) {
        image->SetSprite(picture);
    }
}

int BattlePassButton::NotificationCount() const {
    return TheBattlePass().BattlePassAccessSystem().GetUnclaimedTiersCount();
}

float BattlePassButton::GetProgress(bool isCurrentProgress) const {
    const BattlePassAccessSystem& access = TheBattlePass().BattlePassAccessSystem();
    // A waiting tier shows the ring full, whatever the points say. The previous value is not
    // affected, so the ring can fill up to it.
    if (isCurrentProgress && NotificationCount() > 0) {
        return 1;
    }
    if (!access.IsBankActive()) {
        return isCurrentProgress ? ShareOf(access.CurrentTierProgress(), access.CurrentTierTarget())
                                 : ShareOf(access.PreviousTierProgress(), access.PreviousTierTarget());
    }
    // Past the last tier the ring follows one bank step. With steps of 10, going from 8 to 13
    // gives 0.8 before and 0.3 now, so the previous value becomes 0.
    const float now = ShareOf(access.ProgressInBankStep(access.CurrentBankProgress()), access.BankTarget());
    const float before = ShareOf(access.ProgressInBankStep(access.PreviousBankProgress()), access.BankTarget());
    if (isCurrentProgress) {
        return now;
    }
    // After a completed step the ring fills from empty, rather than running backwards.
    return now < before ? 0 : before;
}

void BattlePassButton::OnUnlockedButtonClick() {
    BaseLiveOpsAnimationButton::OnUnlockedButtonClick();
    Systems().UISystem().ShowView(
        {TheBattlePass().CanShowJoinPopup() ? Views::BattlePassJoinView : Views::BattlePassView});
}

} // namespace velkit
