#pragma once

#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedData.h"

namespace velkit {

/// A map of levels cut into zones by gates that open by themselves when the zone's last level is won. It asks for no
/// stars, and suits every level mode.
class BasicSagaGatedMetaSystem : public BaseSagaMeta<BasicSagaRemoteData> {
public:
    /// The meta in use, if it is this one.
    static BasicSagaGatedMetaSystem* Active();

    BasicSagaGatedMetaSystem();

    velkit::MetaSystemType MetaSystemType() const override { return MetaSystemType::BasicSagaGated; }
    void Initialize(MetaCurrency& metaCurrency) override;
    void LevelComplete() override;
    bool CanUpdateMeta() const override { return false; }
    bool CanSaveProgress() const override { return true; }
    std::deque<Action> MainMenuAnimationsQueue(bool isLevelComplete) override;

    /// The zone that holds a level index. Past the last gate the last zone's width repeats, aligned to its multiples.
    BasicSagaZoneData GetCurrentZoneData(int currentLevel) const;

    // What the map reads
    const BasicSagaGatedScrollAnimationData& ScrollAnimationData() const { return _scrollAnimationData; }
    /// The zone's levels from the lowest listed up, its gate after its last level, then a few of the next zone.
    const std::vector<BasicSagaGatedLevelButtonViewData>& ZoneButtonsData() const { return _zoneButtonsViewData; }
    int LevelsToShowBehind() const { return _config.LevelsToShowBehind; }
    int CurrentZoneStartLevel() const { return _currentZoneData.StartLevel; }

    void ScrollAnimationStarted() override;
    void UpdateScrollAnimationData(bool canPlayScrollAnimation) override;
    void UpdateLevels() override { AddLevels(); }
    void AddLevels() override;
    void UpdateButtonsViewData() override;
    void CreateZoneLevels() override;
    MetaSagaButtonState GetButtonState(int levelId) const override;
    /// Lists `count` + 1 more levels, for the map to scroll on to behind the gate it opens.
    void AddDummyLevels(int count);

private:
    explicit BasicSagaGatedMetaSystem(BasicSagaGatedMetaConfig config);
    BaseMetaContainer& CreateContainer(Node& parent) override;
    void UpdateDataFromRemote(const BasicSagaRemoteData& data) override;

    BasicSagaGatedMetaConfig _config;
    std::vector<BasicSagaGatedLevelButtonData> _zoneButtonsData;
    std::vector<BasicSagaGatedLevelButtonViewData> _zoneButtonsViewData;
    BasicSagaGatedScrollAnimationData _scrollAnimationData;
    BasicSagaZoneData _currentZoneData;
    bool _isInitialized = false;
};

} // namespace velkit
