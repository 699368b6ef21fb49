#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/BoosterSettings.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

class BaseBooster;

/// What a booster reports to its system.
class IBooster {
public:
    virtual ~IBooster() = default;

    virtual void BoosterMovedToExecutionState(BaseBooster& booster) = 0;
    virtual void BoosterExecutionComplete(BaseBooster& booster) = 0;
    virtual void BoosterExecutionDeclined(BaseBooster& booster) = 0;
    /// `isDirectOpen`: no popup lies beneath, so closing the shop resumes the level.
    virtual void OpenShop(BoosterType boosterType, bool isDirectOpen) = 0;
};

class IBoosterExecutionViewHandler {
public:
    virtual ~IBoosterExecutionViewHandler() = default;

    virtual void OnBoosterUseDeclined() = 0;
};

/// One booster: its stock, its sale, and its way from a tap (armed) through the board's answer (executing) to idle.
class BaseBooster : public Object, public IBoosterExecutionViewHandler {
public:
    /// Its variables are named after its type: "HintInventory", "HintTutorialShown", "HintUnlockPopupShown".
    BaseBooster(velkit::BoosterType type, BoosterSettings settings);

    void Initialize(IBooster& booster) { _boosterController = &booster; }
    /// The persisted flag that says its first-use tutorial was given, such as "HintTutorialShown".
    static std::string TutorialShownKey(velkit::BoosterType type) { return NameOf(type) + "TutorialShown"; }

    velkit::BoosterType BoosterType() const { return _boosterType; }
    BoosterSettings& Settings() { return _settings; }
    const BoosterSettings& Settings() const { return _settings; }
    const BoosterViewConfig& ViewConfig() const { return _settings.ViewConfig; }

    int Inventory() const { return _inventory; }
    bool IsInInventory() const { return Inventory() > 0 || _settings.IsInfinite; }
    bool IsUnlocked() const;
    bool CanShowCTA() const { return IsUnlocked() && Rng().Value() <= _settings.CtaProb; }
    static bool CanBuyBooster(int cost);
    bool CanBuyBooster() const { return CanBuyBooster(_settings.Cost); }
    bool CanBuySingleBooster() const { return CanBuyBooster(_settings.CostPerBooster); }
    bool CanUseBooster() const { return IsInInventory() || CanBuyBooster(); }
    /// With none in stock, a tap would spend coins rather than open the popup.
    bool IsBoughtDirectly() const;

    bool CanShowTutorial() const { return !_dbBoosterTutorialShown && IsUnlocked(); }
    bool CanShowUnlockPopup() const { return !_dbBoosterUnlockPopupShown && IsUnlocked(); }
    void TutorialCompleted() { _dbBoosterTutorialShown.SetValue(true); }
    void UnlockPopupShown() { _dbBoosterUnlockPopupShown.SetValue(true); }

    /// `showBoosterCallback` runs once it is armed, and `rejectedCallback` whenever its button should be redrawn.
    virtual void OnBoosterClick(Action rejectedCallback, Action showBoosterCallback);
    /// Uses one up and plays its animation. Throws for a record of another booster's kind.
    virtual void ApplyBooster(const BoosterApplicationData& data) = 0;
    void OnBoosterUseDeclined() override;
    /// The board has applied it, and its animation has not ended.
    bool IsExecuting() const { return _isExecuting; }
    /// Drops whatever it is animating, with no completion.
    virtual void StopProduction() { _isExecuting = false; }

    void ShowBuyBoosterPopup();
    void TryPurchaseBooster(bool isSingleBoosterPurchase);
    void BuyFromCoins(bool isSingleBoosterPurchase);
    void OnRVWatched();
    void OpenShop(bool isDirectOpen) { _boosterController->OpenShop(_boosterType, isDirectOpen); }
    void UpdateBoosterView() { Invoke(_onBoosterExecutionViewClosed); }
    void HideBoosterExecutionView();

    void AddInInventory(GameItemSource boosterSource, int amount);
    void UseFromInventory();
    void UpdateInventory(int amount);

protected:
    virtual void MoveToExecutionState();
    void BeginExecution();
    void CompleteExecution(const Action& appliedCallback);

private:
    void TryOpenBoosterExecutionView();

    velkit::BoosterType _boosterType;
    BoosterSettings _settings;
    DBInt _inventory;
    DBBool _dbBoosterTutorialShown;
    DBBool _dbBoosterUnlockPopupShown;
    /// The booster system that owns this booster, told when a use starts, is declined or ends.
    Ref<IBooster> _boosterController;
    Action _onBoosterExecutionViewClosed;
    Action _showBoosterCallback;
    bool _isExecuting = false;
};

} // namespace velkit
