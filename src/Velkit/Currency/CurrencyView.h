#pragma once

#include "Velkit/Currency/ICurrencyUpdated.h"
#include "Velkit/UI/BaseResourceView.h"
#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/tween/Tween.h"

namespace velkit {

/// The model of a `CurrencyView`. Shown without one, the counter keeps the last.
struct CurrencyViewData {
    bool IsMainMenu = false;
    /// When false it opens on the balance before the last addition, for flying coins to count up.
    bool CanUpdateToLatestCurrency = true;
};

struct CurrencyViewRefs : BaseResourceViewRefs {
    Ref<AdaptiveText> AmountText;
    Ref<CounterPill> MarketButton;
};

/// The counter of one currency, which screens embed. A tap on it opens the offers flow.
class CurrencyView : public BaseResourceView<CurrencyViewRefs>, public ICurrencyUpdated {
public:
    /// For placing it.
    ui::Node& Root() const { return *_viewRefs.ContainerRect; }
    ui::Image& Icon() const { return *_viewRefs.MarketButton->Icon; }
    void SetCurrencyType(CurrencyType currencyType) { _currencyType = currencyType; }

    void Show(const std::any& model = {}) override;
    void Hide() override;
    void OnCurrencyUpdated(CurrencyType currency, int lastTotalAmount, CurrencyView* currencyView) override;

    /// Shows the balance as it is.
    void UpdateView();
    void SetAmount(double amount);
    /// Counts a landed coin in, but never past the balance.
    void UpdateCurrency(int amount);
    /// Runs the text from the balance to `amount`, and calls back a moment after.
    void AnimateCurrencyTo(double amount, Action onComplete = {});
    /// Call it before deducting, and deduct in the callback.
    void UpdateCountOnDeduction(int amount, Action onDeductionComplete = {});
    void TriggerOffersFlow();

private:
    void InitializeButtons() override;
    int Balance() const;
    /// Catches up with the balance if no more coins come.
    void SettleSoon();

    CurrencyType _currencyType = CurrencyType::Coin;
    /// What the counter counts on from.
    int _currency = 0;
    CurrencyViewData _currencyViewData;
    Tween _count;
    Tween _settle;
};

namespace widgets {

struct CurrencyCounterOptions {
    CurrencyType Currency = CurrencyType::Coin;
    /// Without it the counter has no plus and ignores taps.
    bool OpensMarket = true;
    float Width = 416;
};

/// Hidden until its `Show`. Its button is named "Coins", "Cash" or "Gems".
CurrencyView& CurrencyCounter(Node& parent, const CurrencyCounterOptions& options = {});

} // namespace widgets
} // namespace velkit
