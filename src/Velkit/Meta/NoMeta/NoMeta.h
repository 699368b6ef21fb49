#pragma once

#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/World/IMetaUpgrade.h"

namespace velkit {

class BaseMainMenuViewSystem;

/// No map and no world: each win leads to the next level. It suits every level mode, and keeps no stars for each
/// level. It is its own upgrade system, with nothing to upgrade.
class NoMeta : public BaseMeta, public IMetaUpgrade {
public:
    velkit::MetaSystemType MetaSystemType() const override { return MetaSystemType::NoMeta; }
    void PreInitialize() override {}
    void Initialize(MetaCurrency& metaCurrency) override;
    void LoadMeta(IMetaView& metaView, bool canPlayAnim) override;

    bool CanSaveProgress() const override { return false; }
    bool CanMoveToNextLevel() const override { return true; }
    bool CanUpdateMeta() const override { return false; }
    bool GetMetaButtonState() const override { return false; }
    bool MaxLevelsPlayed() const override { return true; }
    std::unique_ptr<BaseMetaAnalyticsData> GetMetaAnalyticsData() const override { return nullptr; }

    void AddSpecialMeta(std::string_view /*metaName*/) override {}
    void StartMetaUpdate() override {}
    void EndMetaUpdate() override {}
    void UpdateMeta(int /*progress*/, int /*currencyObj*/) override {}
    IMetaUpgrade& GetMetaUpgradeSystem(IMetaUpgradeView* /*view*/) override { return *this; }

    // Nothing to upgrade
    float GetMetaProgress() const override { return 0; }
    BaseMetaWorld* GetMetaWorld() override { return nullptr; }
    /// An empty world, whatever the index.
    const MetaWorldTemplate& GetMetaWorldAtIndex(int /*index*/) const override { return _noWorld; }
    void SpawnNextMetaWorld() override {}
    void SetWorldState(bool /*state*/) override {}
    void ResetTransform(Node& /*world*/, bool /*state*/) override {}

private:
    BaseMetaContainer& CreateContainer(Node& parent) override;

    Ref<BaseMainMenuViewSystem> _mainMenu;
    MetaWorldTemplate _noWorld;
};

} // namespace velkit
