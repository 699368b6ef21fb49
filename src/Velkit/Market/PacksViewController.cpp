/*
 * Builds one section of the shop, a heading over a grid of pack cards. `Create` lays out the empty
 * section, `Initialize` names it after its reward type and adds a card per pack, and `Show` later
 * gives those cards a new context. Until `Initialize` has run, `Show` has no cards to walk.
 */
#include "Velkit/Market/PacksViewController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/Cards/CardLayouts.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

AdaptiveText& AddShelfHeading(Node& parent, const TextData& text) {
    auto& row = ui::Row(parent, {.Gap = space::Roomy}).Named("Heading").Size(cards::Width, 128);
    const auto addRule = [&row] { widgets::Plate(row, Role::QuietIcon).FillWidth().Tall(8).Group().SetAlpha(0.35f); };
    addRule();
    AdaptiveText& label = widgets::Label(row, text, {.Size = 84});
    addRule();
    return label;
}

PacksViewController& PacksViewController::Create(Node& parent) {
    return Instantiate<PacksViewController, ui::Node>(parent, "Packs", [](ui::Node& root, auto& section) {
        root.Wide(cards::Width).AsColumn({.Gap = space::Roomy});
        // The heading starts blank because the reward type is known only in `Initialize`.
        section._packType = AddShelfHeading(root, "");
        section._container = ui::Grid(root, {.Cell = cards::PackSize, .Gap = {32, 64}}).Wide(cards::Width);
    });
}

void PacksViewController::Initialize(const IAPInteractionData& context, const std::vector<BaseIAPViewData>& packs,
                                     RewardType type, IIAPViewContainer& container) {
    _packType->SetTextData(Systems().RewardSystem().GetRewardData(type).Name);
    for (const BaseIAPViewData& pack : packs) {
        BaseIAPView& card = cards::Pack(*_container);
        card.Root().Named(pack.MonetizationData->Name);
        card.Initialize(context, pack, container);
        // Cards are only ever appended, so a second call would add another set below the first.
        _baseIAPViews.emplace_back(card);
    }
}

void PacksViewController::Show(const IAPInteractionData& context) {
    for (const Ref<BaseIAPView>& card : _baseIAPViews) {
        // Each card is shown with the data it already holds, so only the context changes.
        card->Show(context, card->ViewData());
    }
}

} // namespace velkit
