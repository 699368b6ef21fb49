/*
 * Shows one currency's balance and lets the number trail behind it while coins fly or a price is
 * counted down. Show registers the view as its currency's top counter and subscribes it; each
 * landing then raises the number through UpdateCurrency. The stored balance is never changed here,
 * and a delayed settle brings the text back to it in the end.
 */
#include "Velkit/Currency/CurrencyView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float CountSeconds = 0.5f;
constexpr float PauseAfterCountSeconds = 0.25f;
/// Longer than any first coin takes to land.
constexpr float SettleSeconds = 2.5f;

} // namespace

void CurrencyView::Show(const std::any& model) {
    BaseResourceView::Show(model);
    ICurrencySystem& currencies = Systems().CurrencySystem();
    // The counter shown last replaces the earlier one, so additions are animated on it.
    currencies.UpdateCurrencyViewOnTop(_currencyType, *this);
    currencies.StateSubscription().Subscribe(*this);
    if (model.has_value()) {
        _currencyViewData = ModelAs<CurrencyViewData>(model);
    }
    // A count left from an earlier showing would write over the amount set below.
    _count.Kill();
    _settle.Kill();
    _currency = _currencyViewData.CanUpdateToLatestCurrency ? Balance() : currencies.LastCurrency(_currencyType);
    SetAmount(_currency);
}

void CurrencyView::Hide() {
    BaseResourceView::Hide();
    Systems().CurrencySystem().StateSubscription().UnSubscribe(*this);
}

void CurrencyView::InitializeButtons() {
    OnTap(_viewRefs.MarketButton, [this] { TriggerOffersFlow(); });
}

void CurrencyView::TriggerOffersFlow() {
    Systems().FullScreenOffersFlowSystem().ResourceViewClicked(
        {RewardType::Coin, _currencyViewData.IsMainMenu, NameOf(IAPOfferTriggerContext::CoinsClick)});
}

void CurrencyView::OnCurrencyUpdated(CurrencyType /*currency*/, int lastTotalAmount, CurrencyView* currencyView) {
    // The currency is not compared: a notice meant for another counter just makes this one read
    // its own balance again.
    if (currencyView != this) {
        UpdateView();
        return;
    }
    // While earlier coins are still in the air, the count is behind even the last total.
    SetAmount(std::min(lastTotalAmount, _currency));
    // Should the coins never land, this still brings up the true balance.
    SettleSoon();
}

void CurrencyView::UpdateView() {
    _currency = Balance();
    // A running count writes the text itself, so only the stored number is refreshed meanwhile.
    if (!_count.IsActive()) {
        SetAmount(_currency);
    }
}

void CurrencyView::SetAmount(double amount) {
    _viewRefs.AmountText->SetText(std::to_string(std::llround(amount)));
}

void CurrencyView::UpdateCurrency(int amount) {
    // The sum is made in double, so it cannot overflow an int, and is capped at the balance: at
    // 115 shown of 120, a landing worth 10 gives 120.
    _currency = std::min(TruncateToInt(static_cast<double>(_currency) + amount), Balance());
    SetAmount(_currency);
    SettleSoon();
}

void CurrencyView::AnimateCurrencyTo(double amount, Action onComplete) {
    const double from = Balance();
    // Runs from the balance to the target: from 500 to 400, a share of 0.5 shows 450.
    const auto show = [this, from, amount](float share) { SetAmount(from + (amount - from) * share); };
    _count.Kill();
    _count = tween::Float(*this, 0, 1, CountSeconds, show).Ease(Ease::InQuad).Unscaled();
    // Apart from the count, so that a purchase is made whatever becomes of the text.
    tween::DelayedCall(*this, CountSeconds + PauseAfterCountSeconds, [onComplete] { Invoke(onComplete); });
    // The callback comes after 0.75 seconds and the settle after 2.5, so the settle reads whatever
    // balance the callback left.
    SettleSoon();
}

void CurrencyView::UpdateCountOnDeduction(int amount, Action onDeductionComplete) {
    AnimateCurrencyTo(static_cast<double>(Balance()) - amount, std::move(onDeductionComplete));
}

int CurrencyView::Balance() const {
    return Systems().CurrencySystem().GetCurrency(_currencyType);
}

void CurrencyView::SettleSoon() {
    // Each call starts the wait anew, so a steady run of landings is not cut short.
    _settle.Kill();
    _settle = tween::DelayedCall(WhileShown(), SettleSeconds, [this] { UpdateView(); });
}

} // namespace velkit
