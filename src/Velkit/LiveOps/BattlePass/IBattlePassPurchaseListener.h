#pragma once

namespace velkit {

/// Hears that the pass was bought from its popup. A `Ref` to one is that popup's model.
class IBattlePassPurchaseListener {
public:
    virtual ~IBattlePassPurchaseListener() = default;

    virtual void BattlePassPurchased() = 0;
};

} // namespace velkit
