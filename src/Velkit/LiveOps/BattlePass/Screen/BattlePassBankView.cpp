/*
 * Drives the bonus bank's card: a lock, a progress bar counted in coins, and texts chosen by the
 * bank's state. Initialize has to come before Show, UnlockBank or OnClick, which use _access
 * unchecked. Show paints the current state and can count up from the previous balance; UnlockBank
 * plays the lock's opening and ends in such a Show. Their tweens and delayed calls belong to
 * _motion, which OnDisable resets.
 */
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassBankView.h"

#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassEffects.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

void BattlePassBankView::Initialize(const BattlePassAccessSystem& battlePassAccessSystem,
                                    Ref<IBattlePassBank> battlePassBank) {
    _access = battlePassAccessSystem;
    _battlePassBank = battlePassBank;
}

void BattlePassBankView::ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs) {
    Refs.Bg->Paint(configs.BankBgColor, configs.BankBgColor, Lerp(configs.BankBgColor, colors::Black, 0.35f));
    Refs.BgGlow->SetTint(configs.BankBgGlowColor);
}

void BattlePassBankView::OnDisable() {
    _motion.Reset();
    // A swell cut off halfway would leave the button enlarged, so its scale is put back by hand.
    Refs.Button->SetLocalScale(1);
}

void BattlePassBankView::Show(bool updateWithAnimation, float delay) {
    Refs.Lock->GetNode().SetActive(!_access->IsPassPurchased());
    Refs.Progress->SetActive(_access->IsBankActive());
    Refs.Description->SetTextData(TheBattlePass().Look().AboutCollectable(Texts().DescriptionText));

    const int limit = _access->BankLimit();
    const int balance = _access->BankBalance();
    // Without animation both ends are equal and the tween below is skipped. With a previous
    // balance of 200, a balance of 500 and a limit of 1000, the bar starts at 200/1000 and fills
    // to its new share in 0.5 s, while the label counts from 200 to 500 in 0.7 s.
    const int from = updateWithAnimation ? _access->PreviousBankBalance() : balance;
    Refs.Progress->SetProgress(from, limit);
    if (from != balance) {
        const auto count = [this, limit](int coins) {
            Refs.Progress->Label->SetText(fmt::format("{}/{}", coins, limit));
        };
        tween::Sequence(_motion)
            .Insert(delay, tween::Fill(Refs.Progress->Fill, ShareOf(balance, limit), 0.5f).Ease(Ease::Linear))
            .Insert(delay, tween::Int(_motion, from, balance, 0.7f, count));
    }
}

void BattlePassBankView::UnlockBank(float delay) {
    // The pass may already count as purchased here, and Show would then have hidden the lock, so
    // it is switched on again to have something to open. The Unlock clip ends after 0.6 s, well
    // before the Show at 1.35 s hides the lock of a purchased pass.
    Refs.Lock->GetNode().SetActive(true);
    battlepass::After(_motion, delay, [this] { Refs.Lock->SetTrigger("Unlock"); });
    battlepass::After(_motion, delay + 1.35f, [this] {
        Show(true, 0);
        battlepass::Boop(_motion, *Refs.Button, 1.05f, 0.35f);
    });
}

void BattlePassBankView::OnClick() {
    PlayButtonImpact();
    if (!_access->IsPassPurchased()) {
        Refs.Lock->SetTrigger("Wobble");
    }
    _battlePassBank->ShowFloater(Texts().FloaterText, *Refs.Button, FloaterNotchPosition::Center);
}

CurrencyAnimationData BattlePassBankView::GetCurrencyAnimationData() const {
    return {Refs.BankIcon, Refs.BankIcon, Refs.SplashParticle, _access->BankIncreament()};
}

BattlePassBankView::BankTextPair BattlePassBankView::Texts() const {
    using enum LocalizedTextKeys;
    const auto byAccess = [this](BankTextPair locked, BankTextPair unlocked) {
        return _access->IsPassPurchased() ? unlocked : locked;
    };
    // Full is tested before active, so a full bank gets the full texts whether or not it is
    // active.
    if (_access->BankBalance() >= _access->BankLimit()) {
        return byAccess({BonusBank_FullAndLockedDescription, BonusBank_FullAndLockedFloater},
                        {BonusBank_FullAndUnlockedDescription, BonusBank_FullAndUnlockedFloater});
    }
    if (_access->IsBankActive()) {
        return byAccess({BonusBank_ActiveAndLockedDescription, BonusBank_ActiveAndLockedFloater},
                        {BonusBank_ActiveAndUnlockedDescription, BonusBank_ActiveAndUnlockedFloater});
    }
    return byAccess({BonusBank_InactiveAndLockedDescription, BonusBank_InactiveAndLockedFloater},
                    {BonusBank_InactiveAndUnlockedDescription, BonusBank_InactiveAndUnlockedFloater});
}

} // namespace velkit
