/*
 * Puts one meta variant behind the interfaces that the rest of the game uses. The variant is
 * picked from configuration at construction and stays for the system's lifetime, so calls are
 * forwarded without null checks. Game events and home page requests pass through unchanged,
 * whereas a meta update also picks up its step sizes from the configuration.
 */
#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"

#include <deque>
#include <memory>

namespace velkit {

struct MetaSystemConfig {
    // Used when the configuration gives no other variant.
    MetaSystemType Meta = MetaSystemType::SagaGated;
    // Handed to the variant as `progress` on each `UpdateMeta` call, so the fill rate follows how
    // often that is called.
    int FillAmountPerFrame = 1;
    int FillCurrencyObjPerFrame = 1;
    float MetaUpgradeSpeedMin = 1;
    float MetaUpgradeSpeedMax = 1;
    // The amount of meta currency at which the share between the two speeds reaches 1.
    float CurrencyForMaxSpeed = 1;

    RECORD_FIELDS(Meta, FillAmountPerFrame, FillCurrencyObjPerFrame, MetaUpgradeSpeedMin, MetaUpgradeSpeedMax,
                  CurrencyForMaxSpeed);
};

/// Holds the configured meta variant and passes the game's events on to it.
class MetaSystem : public Object, public IMetaSystem, public IModule, public IPreInitializor {
public:
    MetaSystem();

    void PreInitialize() override { _metaSystem->PreInitialize(); }
    void Initialize() override;
    void LoadGame() override { _metaSystem->LoadGame(); }
    void LoadHomeView(LoadHomeContextType contextType) override { _metaSystem->LoadHomeView(contextType); }
    void LevelStart() override { _metaSystem->LevelStart(); }
    void LevelComplete() override { _metaSystem->LevelComplete(); }
    void LevelFail() override { _metaSystem->LevelFail(); }
    void RestartLevel() override { _metaSystem->RestartLevel(); }
    void UnloadLevel() override { _metaSystem->UnloadLevel(); }

    // The system keeps ownership; the reference is good only as long as the system lives.
    BaseMeta& Meta() override { return *_metaSystem; }
    bool CanUpdateMeta() const override { return _metaSystem->CanUpdateMeta(); }
    std::deque<Action> MainMenuAnimationsQueue(bool isLevelComplete) override;
    void PlayButtonClicked() override { _metaSystem->PlayButtonClicked(); }
    void LoadMeta(IMetaView& metaView, bool canPlayAnim) override { _metaSystem->LoadMeta(metaView, canPlayAnim); }
    // Nothing is released here: the variant keeps its container for the next `LoadMeta`.
    void UnloadMeta() override {}

    float MetaUpgradeSpeed() const override;
    bool AllWorldsUnlocked() const override { return _metaSystem->AllWorldsUnlocked(); }
    int GetMetaInProgress() const override { return _metaSystem->GetMetaInProgress(); }
    void UpdateMeta() override { _metaSystem->UpdateMeta(_config.FillAmountPerFrame, _config.FillCurrencyObjPerFrame); }
    void StartMetaUpdate() override { _metaSystem->StartMetaUpdate(); }
    void EndMetaUpdate() override { _metaSystem->EndMetaUpdate(); }
    void AddSpecialMeta(std::string_view name) override { _metaSystem->AddSpecialMeta(name); }
    MetaWorldData GetMetaDataAtIndex(int index) const override;
    std::vector<MetaWorldData> GetWorldDataList() const override { return _metaSystem->WorldDataList(); }
    IMetaUpgrade& GetMetaUpgradeSystem(IMetaUpgradeView* view) override;
    Color MetaBgColor(int index) const override;

private:
    // Must stay declared above `_metaSystem`: members are initialized in declaration order, and
    // the constructor reads `_config.Meta` to build the variant.
    MetaSystemConfig _config = LoadConfig<MetaSystemConfig>("MetaSystem");
    std::unique_ptr<BaseMeta> _metaSystem;
};

} // namespace velkit
