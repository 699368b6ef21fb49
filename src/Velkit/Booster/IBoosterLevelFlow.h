#pragma once

namespace velkit {

/// Holds the level while a booster's shop or execution view covers it.
class IBoosterLevelFlow {
public:
    virtual ~IBoosterLevelFlow() = default;

    virtual void OnShopOpened() = 0;
    virtual void OnShopClosed() = 0;
    virtual void OnBoosterApplyViewOpen() = 0;
    virtual void OnBoosterApplyComplete() = 0;
    virtual void OnBoosterApplyDeclined() = 0;
};

} // namespace velkit
