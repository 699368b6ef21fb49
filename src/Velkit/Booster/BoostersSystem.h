/*
 * Declares the one object that owns the boosters and stands between them, the level and the views.
 * Other code asks it through `IBoosterSystem`, the boosters report to it through `IBooster`, and
 * the level drives it as a module. `PreInitialize` registers the remote terms, for which the
 * constructor must already have built the boosters.
 */
#pragma once

#include "Velkit/Booster/BaseBooster.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Booster/Tutorial/BoostersTutorialController.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"

#include <memory>

namespace velkit {

/// The registry of the boosters. As a module, it sees that no booster outlasts its level.
class BoostersSystem : public Object, public IBoosterSystem, public IBooster, public IPreInitializor, public IModule {
public:
    BoostersSystem();

    void PreInitialize() override;
    void Initialize() override;
    // A won or lost level only disarms, so an animation that is under way may finish.
    void LevelComplete() override { Disarm(); }
    void LevelFail() override { Disarm(); }
    // A restart or unload goes further than a win or loss: running animations are stopped and
    // removed as well.
    void RestartLevel() override { EndLevel(); }
    void UnloadLevel() override { EndLevel(); }

    std::vector<BoosterType> Boosters() const override;
    BaseBooster& GetBooster(BoosterType type) const override;
    bool IsBoosterUnlocked(BoosterType type) const override;
    bool IsBoosterInInventory(BoosterType type) const override;
    // Throws for a booster that is not on offer, unlike `IsBoosterInInventory`, which answers
    // false.
    int GetCurrentBoosterAmount(BoosterType type) const override { return GetBooster(type).Inventory(); }
    bool CanPurchaseFromRv(BoosterType type) const override { return GetBooster(type).Settings().CanPurchaseFromRv; }
    bool CanPurchaseFromCoins(BoosterType type) const override;
    void AddInInventory(BoosterType type, int amount, GameItemSource boosterSource) override;

    BoosterType IsBoosterActive() const override;
    bool DisablesOtherBoosters() const override;
    void ApplyBooster(BoosterType type, const BoosterApplicationData& data) override;
    void BoosterApplicationViewClosed() override;
    void DeclineActiveBooster() override;

    bool CanShowTutorial(BoosterType type) const override { return GetBooster(type).CanShowTutorial(); }
    BaseBooster* CheckForBoostersTutorial() const override;
    void CheckForBoosterCTA(int availableSlots) override;
    void TryShowBoosterUnlockScreen(Action callback) override;
    BoostersTutorialController& TutorialController() { return _tutorialController; }

    void BoosterMovedToExecutionState(BaseBooster& booster) override;
    void BoosterExecutionComplete(BaseBooster& booster) override;
    void BoosterExecutionDeclined(BaseBooster& booster) override;
    void OpenShop(BoosterType boosterType, bool isDirectOpen) override;

private:
    BaseBooster* FindFirst(const std::function<bool(const BaseBooster&)>& test) const;
    BaseBooster* Find(BoosterType type) const;
    void OnConfigUpdate(const BoostersRemoteData& data);
    /// Puts away a booster that waits for its target, and leaves the level as it is.
    void Disarm();
    // Stops the animations of all boosters, then disarms the active one.
    void EndLevel();

    // Filled once by the constructor, in the config's order. The pointers keep each booster at a
    // fixed address, so references handed out by `GetBooster` stay valid.
    std::vector<std::unique_ptr<BaseBooster>> _boosters;
    BoostersTutorialController _tutorialController;
    // Null when no booster is armed. It points into `_boosters` and owns nothing.
    Ref<BaseBooster> _activeBooster;
    RemoteTopic<BoostersRemoteData> _remoteData{"Boosters_Configs"};
};

} // namespace velkit
