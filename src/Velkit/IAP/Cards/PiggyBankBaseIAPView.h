#pragma once

#include "Velkit/IAP/BaseIAPView.h"

namespace velkit {

/// The piggy bank's buy card, which changes from the free offer to the paid one.
class PiggyBankBaseIAPView : public BaseIAPView {
public:
    void Initialize(const IAPInteractionData& context, const BaseIAPViewData& data,
                    Ref<IIAPViewContainer> container) override {
        BaseIAPView::Initialize(context, data, container);
        InitializePrice();
    }
};

} // namespace velkit
