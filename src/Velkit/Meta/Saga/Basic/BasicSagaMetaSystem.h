#pragma once

#include "Velkit/Meta/Saga/Basic/BasicSagaData.h"

namespace velkit {

/// The simplest saga: a column of levels around the newest one, without gates, zones or stars. It suits every
/// level mode.
class BasicSagaMetaSystem : public BaseSagaMeta<BasicSagaRemoteData> {
public:
    BasicSagaMetaSystem();

    velkit::MetaSystemType MetaSystemType() const override { return MetaSystemType::BasicSaga; }
    void Initialize(MetaCurrency& metaCurrency) override;
    void LevelComplete() override;
    bool CanUpdateMeta() const override { return false; }
    /// The level modes record no stars for each level under this meta.
    bool CanSaveProgress() const override { return false; }
    std::deque<Action> MainMenuAnimationsQueue(bool isLevelComplete) override;

    const BasicSagaScrollAnimationData& ScrollAnimationData() const { return _scrollAnimationData; }
    /// From the lowest listed level up.
    const std::vector<BasicSagaLevelButtonViewData>& ZoneButtonsData() const { return _zoneButtonsViewData; }
    int LevelsToShowBehind() const { return _config.LevelsToShowBehind; }
    int LevelsToShowAhead() const { return _config.LevelsToShowAhead; }

    void ScrollAnimationStarted() override { _scrollAnimationData.CanPlayScrollAnimation = false; }
    void UpdateScrollAnimationData(bool canPlayScrollAnimation) override;
    void UpdateLevels() override { AddLevels(); }
    void AddLevels() override;
    void UpdateButtonsViewData() override;
    void CreateZoneLevels() override;
    MetaSagaButtonState GetButtonState(int levelId) const override;

private:
    explicit BasicSagaMetaSystem(BasicSagaMetaConfig config);
    BaseMetaContainer& CreateContainer(Node& parent) override;
    void UpdateDataFromRemote(const BasicSagaRemoteData& data) override;

    BasicSagaMetaConfig _config;
    std::vector<BasicSagaLevelButtonData> _zoneButtonsData;
    std::vector<BasicSagaLevelButtonViewData> _zoneButtonsViewData;
    BasicSagaScrollAnimationData _scrollAnimationData;
    bool _isInitialized = false;
};

} // namespace velkit
