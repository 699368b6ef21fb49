/*
 * Builds a currency counter: picks the pill for the currency, makes it tappable or not, and hands
 * its parts to the CurrencyView.
 */
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit::widgets {
namespace {

CounterPill& PillFor(Node& parent, CurrencyType currency, float width) {
    switch (currency) {
    case CurrencyType::Cash:
        return Counter(parent, "Cash", "common/cash", width);
    case CurrencyType::MetaCurrency:
        return Counter(parent, "Gems", "common/gem", width);
    // Serves Coin, and would also show a newly added currency as coins until it gets a case.
    default:
        return Counter(parent, "Coins", "common/coin", width);
    }
}

} // namespace

CurrencyView& CurrencyCounter(Node& parent, const CurrencyCounterOptions& options) {
    return Instantiate<CurrencyView, ui::Node>(parent, "CurrencyView", [&](ui::Node& root, CurrencyView& view) {
        CounterPill& pill = PillFor(root, options.Currency, options.Width);
        // One option drives all three, so a counter without the market shows no plus and takes no
        // touches.
        pill.Plus->SetActive(options.OpensMarket);
        pill.SetInteractable(options.OpensMarket);
        pill.Group().SetTakesTouches(options.OpensMarket);

        // Needed before the view is shown, since Show registers it under this currency.
        view.SetCurrencyType(options.Currency);
        view.Refs().ContainerRect = root.Size(pill.RectSize()).Hidden();
        view.Refs().MarketButton = pill;
        view.Refs().AmountText = pill.Value;
    });
}

} // namespace velkit::widgets
