#pragma once

#include "Velkit/Meta/BaseMeta.h"

namespace velkit {

/// No map and no world: each win leads to the next level. It suits every level mode.
class NoMeta : public BaseMeta {
public:
    velkit::MetaSystemType MetaSystemType() const override { return MetaSystemType::NoMeta; }
    void PreInitialize() override {}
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
    IMetaUpgrade& GetMetaUpgradeSystem(IMetaUpgradeView* view) override;

private:
    BaseMetaContainer& CreateContainer(Node& parent) override;
};

} // namespace velkit
