#pragma once

#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/World/IMetaUpgrade.h"
#include "Velkit/Meta/World/IMetaWorld.h"
#include "Velkit/Meta/World/MetaUpgradeCurrencyAnimation.h"
#include "Velkit/Meta/World/SpecialMetaSavedData.h"

namespace velkit {

class MetaProgressBubble;
class MetaWorld;

/// A world and the prices of its objects, in the order they are bought.
struct MetaWorldConfig {
    MetaWorldData Data;
    std::vector<int> Costs;

    RECORD_FIELDS(Data, Costs);
};

struct WorldMetaSystemConfig {
    std::vector<MetaWorldConfig> Worlds;
    /// Worlds that can be put into the order by their id.
    std::vector<MetaWorldConfig> SpecialWorlds;
    MetaUpgradeCurrencyAnimationConfig CurrencyAnimation;

    RECORD_FIELDS(Worlds, SpecialWorlds, CurrencyAnimation);
};

/// Worlds that the player builds, object by object, with the meta currency that levels pay. Levels are not gated.
class WorldMetaSystem : public BaseMeta, public IMetaWorld, public IMetaUpgrade {
public:
    /// The meta in use, if it is this one.
    static WorldMetaSystem* Active();

    WorldMetaSystem();

    velkit::MetaSystemType MetaSystemType() const override { return MetaSystemType::WorldMeta; }
    void PreInitialize() override {}
    void Initialize(MetaCurrency& metaCurrency) override;
    void LoadMeta(IMetaView& metaView, bool canPlayAnim) override;

    bool GetMetaButtonState() const override { return true; }
    bool CanUpdateMeta() const override;
    bool CanMoveToNextLevel() const override { return true; }
    bool CanSaveProgress() const override { return false; }
    bool MaxLevelsPlayed() const override { return true; }
    std::unique_ptr<BaseMetaAnalyticsData> GetMetaAnalyticsData() const override { return nullptr; }

    void AddSpecialMeta(std::string_view metaId) override;
    void StartMetaUpdate() override;
    void EndMetaUpdate() override;
    /// One step of the hold: pays up to `progress` into the object being bought.
    void UpdateMeta(int progress, int currencyObj) override;
    IMetaUpgrade& GetMetaUpgradeSystem(IMetaUpgradeView* view) override;

    // IMetaWorld
    int GetProgress() const override;
    int GetObjectId() const override;
    bool AllWorldsUnlocked() const override { return BaseMeta::AllWorldsUnlocked(); }
    void PlayMetaCurrencyAnim(int count, Vec3 targetPos, Action onComplete) override;
    void PlayConfettiParticle(Vec3 position) override;
    void EnableMetaUpdate() override;

    // IMetaUpgrade
    float GetMetaProgress() const override;
    BaseMetaWorld* GetMetaWorld() override { return _currentWorld.Get(); }
    const MetaWorldTemplate& GetMetaWorldAtIndex(int index) const override { return _worldsList.at(index); }
    void SpawnNextMetaWorld() override { SpawnMetaWorld(); }
    void SetWorldState(bool state) override;
    void ResetTransform(Node& world, bool state) override;

    const MetaUpgradeCurrencyAnimation& CurrencyAnimation() const { return _metaCurrencyAnimation; }
    /// Null until a step has needed it.
    MetaProgressBubble* ProgressBubble() const { return _progressBubble.Get(); }

private:
    BaseMetaContainer& CreateContainer(Node& parent) override;
    void LoadSpecialMetas();
    void SpawnMetaWorld();
    /// Saved counters that no object of `world` can hold are logged and taken as never saved.
    void ForgetCountersOutOfRange(const MetaWorld& world);
    bool IsSpecialWorld() const;
    /// What has been paid into the object being bought, and which object that is. A special world keeps its own.
    DBInt& ProgressCounter() { return IsSpecialWorld() ? _specialMetaProgress : _progress; }
    const DBInt& ProgressCounter() const { return IsSpecialWorld() ? _specialMetaProgress : _progress; }
    DBInt& ObjectCounter() { return IsSpecialWorld() ? _specialMetaObjectInProgress : _objectInProgress; }
    const DBInt& ObjectCounter() const { return IsSpecialWorld() ? _specialMetaObjectInProgress : _objectInProgress; }
    void SaveWorldCompletion();
    SpecialMetaSavedData ReadSavedData() const;
    void RefreshProgressBubble(MetaWorld& world);
    int Balance() const;

    DBInt _objectInProgress{"MetaObjectInProgress"};
    DBInt _progress{"MetaProgress"};
    DBInt _specialMetaObjectInProgress{"SpecialMetaObjectInProgress"};
    DBInt _specialMetaProgress{"SpecialMetaProgress"};
    DBString _specialMetaSavedData{"SpecialMetaSavedData"};

    WorldMetaSystemConfig _config;
    MetaUpgradeCurrencyAnimation _metaCurrencyAnimation;
    Ref<IMetaUpgradeView> _upgradeViewHandler;
    Ref<MetaProgressBubble> _progressBubble;
    Ref<BaseMetaWorld> _currentWorld;
};

} // namespace velkit
