#pragma once

#include "Velkit/IAP/Cards/BasicSingleIAPView.h"

namespace velkit {

/// A section of the shop: the single packs of one reward type.
class PacksViewController : public Component {
public:
    static PacksViewController& Create(Node& parent);

    void Initialize(const IAPInteractionData& context, const std::vector<BaseIAPViewData>& packs, RewardType type,
                    IIAPViewContainer& container);
    void Show(const IAPInteractionData& context);

private:
    Ref<AdaptiveText> _packType;
    Ref<ui::Node> _container;
    std::vector<Ref<BaseIAPView>> _baseIAPViews;
};

/// A heading between two rules. Returns the label; its parent is the whole.
AdaptiveText& AddShelfHeading(Node& parent, const TextData& text);

} // namespace velkit
