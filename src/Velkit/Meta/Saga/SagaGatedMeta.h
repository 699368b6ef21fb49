#pragma once

#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/Meta/Saga/BaseSagaMeta.h"
#include "Velkit/Meta/Saga/SagaGatedData.h"
#include "Velkit/Meta/Saga/SagaZoneData.h"

#include <vector>

namespace velkit {

struct SagaGatedRemoteData : SagaRemoteData {
    std::vector<SagaGatesData> GatesData;

    void Validate() const;

    RECORD_FIELDS_WITH_BASE(SagaRemoteData, GatesData);
};

/// A map of levels, cut into zones by gates that open for stars. It needs a level mode with stars.
class SagaGatedMeta : public BaseSagaMeta<SagaGatedRemoteData> {
public:
    /// The meta in use, if it is this one or derives from it.
    static SagaGatedMeta* Active();

    SagaGatedMeta() : BaseSagaMeta("SagaGatedMeta") {}

    velkit::MetaSystemType MetaSystemType() const override { return MetaSystemType::SagaGated; }
    void Initialize(MetaCurrency& metaCurrency) override;
    void LoadMeta(IMetaView& metaView, bool canPlayAnim) override;
    void LevelStart() override { FollowLevelCounters(); }
    void LevelComplete() override;
    void UpdateVisualsForJumptoLevel() override;
    bool CanSaveProgress() const override { return true; }
    bool CanMoveToNextLevel() const override;
    bool CanUpdateMeta() const override { return _canUpdateMeta; }
    std::unique_ptr<BaseMetaAnalyticsData> GetMetaAnalyticsData() const override;

    // Zones

    /// The zone that holds a level index. Past the last gate the last zone repeats.
    SagaZoneData GetCurrentZoneData(int currentLevel) const;
    int CurrentZoneStartLevel(int level) const { return GetCurrentZoneData(level).StartLevel; }
    /// The zone on the map, which stays behind an opened gate until the map has played the opening.
    const SagaZoneData& ZoneData() const { return _currentZoneData; }
    int GetRemainingStars() const;
    /// Drops the results of the levels before the gate that opened last.
    void GateUnlockAnimationCompleted();

    // Cells

    /// From the zone's first level upwards.
    const std::vector<SagaGatedLevelButtonViewData>& ZoneButtonsData() const { return _zoneButtonsViewData; }
    void CreateZoneLevels() override;
    void UpdateLevels() override { AddLevels(); }
    void AddLevels() override;
    /// Lists `count` + 1 more levels, for the map to scroll on to behind an opened gate.
    void AddDummyLevels(int count);
    void UpdateButtonsViewData() override;
    MetaSagaButtonState GetButtonState(int levelId) const override;

    // The animation after a win

    std::deque<Action> MainMenuAnimationsQueue(bool isLevelComplete) override;
    void UpdateScrollAnimationData(bool canPlayScrollAnimation) override;
    SagaGatedScrollAnimationData GetScrollAnimationData();
    void ScrollAnimationStarted() override;
    void LevelReplayedFromLevelComplete(bool isFreshLevelReplayed);

    // Choosing and starting levels

    void PlayButtonClicked() override;
    void LevelButtonClicked(int levelId);
    void PlayLevel(int levelId);
    /// Makes a level the one that the play button starts.
    void LoadLevelFromScroller(int levelId, int perk = 0, LevelReplayType replayType = LevelReplayType::Free);
    /// The same for the level that best leads through the gate, which it returns.
    int LoadLevelFromAutoScroller();

private:
    BaseMetaContainer& CreateContainer(Node& parent) override;
    void UpdateDataFromRemote(const SagaGatedRemoteData& data) override;
    /// A payload, a jump or another catalogue may have put the player in another zone.
    void FollowLevelCounters();
    void ListZone(const SagaZoneData& zone);
    void OpenGate();
    void UpdateDataBasedOnReplay();

    DBBool _dbCanPlayGateFtue{"CanPlayGateFtue"};
    DBInt _dbCurrentGateId{"CurrentGateId"};
    SagaZoneData _currentZoneData;
    /// The zone whose gate is the next to open.
    SagaZoneData _zoneInPlay;
    SagaGatesData _lastOpenedGate;
    std::vector<SagaGatedLevelButtonData> _zoneButtonsData;
    std::vector<SagaGatedLevelButtonViewData> _zoneButtonsViewData;
    SagaGatedReplayData _sagaReplayData;
    SagaGatedScrollAnimationData _scrollAnimationData;
    CustomLevelData _customLevelData;
    bool _canUpdateMeta = false;
    bool _isInitialized = false;
};

} // namespace velkit
