/*
 * Works out which zone between star gates the player is in, lists its cells for the map and
 * decides what the map plays after a win. The zone follows from the highest unlocked level and the
 * configured gates. _zoneInPlay is the zone that the counters point to and _currentZoneData the
 * one that is listed; they part when LevelComplete opens a gate, because the old zone stays listed
 * for the animation. ScrollAnimationStarted then clears the flag and lists the new zone. Levels
 * start through PlayLevel, which chooses between the replay popup and a direct load.
 */
#include "Velkit/Meta/Saga/SagaGatedMeta.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/Saga/SagaMainMenuSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/Saga/Map/SagaMapScrollView.h"
#include "Velkit/Meta/Saga/PreLevelProgressionPopupData.h"
#include "Velkit/StarSystem/FullStars.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

constexpr int LevelsBehindOpenedGate = 6;
/// The map keeps a record for each level of a zone.
constexpr int WidestZone = 10'000;

IStarLevelSystem& StarMode() {
    // Throws std::bad_cast if the level mode is not a star mode.
    return dynamic_cast<IStarLevelSystem&>(Systems().LevelSystem().LevelMode());
}

StarLevelProgressionSystem& Progression() {
    return Systems().LevelSystem().StarProgression();
}

bool IsLastLevelPlayed(const SagaZoneData& zone) {
    // Zone bounds count from one and level ids from zero: in a zone that ends at 10 the last level
    // has id 9.
    return Progression().HasPlayedLevel(zone.EndLevel - 1);
}

} // namespace

void SagaGatedRemoteData::Validate() const {
    SagaRemoteData::Validate();
    // GetCurrentZoneData takes the width of the zones beyond the last gate from the last two
    // gates.
    Require(GatesData.size() >= 2, "GatesData needs two gates or more");
    int previous = 0;
    for (const SagaGatesData& gate : GatesData) {
        Require(gate.Level > previous, "the levels of GatesData do not ascend");
        // The exchange moves previous on as the width is taken. Gates at 10 and 25 give widths of
        // 10 and 15, so the second may ask for at most 15 times FullStars.
        const int width = gate.Level - std::exchange(previous, gate.Level);
        Require(width <= WidestZone, "a zone of GatesData is too wide");
        Require(gate.Stars <= width * FullStars, "a gate asks for more stars than its zone can give");
    }
}

SagaGatedMeta* SagaGatedMeta::Active() {
    // Null if the running meta is of another kind.
    return dynamic_cast<SagaGatedMeta*>(&Systems().MetaSystem().Meta());
}

void SagaGatedMeta::Initialize(MetaCurrency& metaCurrency) {
    BaseSagaMeta::Initialize(metaCurrency);
    _customLevelData = {.IsCustomLevel = true, .context = CustomLevelContext::MainMenu};
    _scrollAnimationData = {};
    _sagaReplayData = {};
    _canUpdateMeta = false;
    _isInitialized = true;
    Progression().ClearPreviousZoneData();
    CreateZoneLevels();
    // Comes last, because the flags are measured against the zone that CreateZoneLevels has just
    // listed.
    UpdateScrollAnimationData(false);
}

BaseMetaContainer& SagaGatedMeta::CreateContainer(Node& parent) {
    return SagaMapScrollView::Create(parent, *this);
}

void SagaGatedMeta::UpdateDataFromRemote(const SagaGatedRemoteData& /*data*/) {
    // Settings that arrive before Initialize need no work here, as Initialize lists the zone
    // itself.
    if (_isInitialized) {
        FollowLevelCounters();
    }
}

void SagaGatedMeta::LoadMeta(IMetaView& metaView, bool canPlayAnim) {
    FollowLevelCounters();
    BaseSagaMeta::LoadMeta(metaView, canPlayAnim);
}

void SagaGatedMeta::FollowLevelCounters() {
    if (_scrollAnimationData.IsGateUnlocked) {
        // The map keeps the gate that it has yet to open.
        _zoneInPlay = GetCurrentZoneData(MaxUnlockedLevel());
    } else {
        CreateZoneLevels();
    }
}

void SagaGatedMeta::UpdateVisualsForJumptoLevel() {
    _canUpdateMeta = false;
    BaseSagaMeta::UpdateVisualsForJumptoLevel();
}

std::unique_ptr<BaseMetaAnalyticsData> SagaGatedMeta::GetMetaAnalyticsData() const {
    auto data = std::make_unique<SagaGateAnalyticsData>();
    data->GateId = _dbCurrentGateId.GetValue();
    data->GateUnlockLevel = _currentZoneData.EndLevel;
    data->RequiredStars = _currentZoneData.StarsRequired;
    data->TotalStars = StarMode().TotalStars();
    return data;
}

// Zones

SagaZoneData SagaGatedMeta::GetCurrentZoneData(int currentLevel) const {
    const std::vector<SagaGatesData>& gates = Settings().GatesData;
    int previous = 0;
    for (const SagaGatesData& gate : gates) {
        // With gates at 10 and 25, id 12 gives the zone 11 to 25, which is 15 wide. Id 10 already
        // lies behind the first gate.
        if (currentLevel < gate.Level) {
            return {previous + 1, gate.Level, gate.Stars, gate.Level - previous};
        }
        previous = gate.Level;
    }
    // Past the last gate its star count is used again and zones start at multiples of the width.
    // With gates at 10 and 20, id 23 gives 10 * (23 / 10) = 20 by whole division, so the zone is
    // 21 to 30.
    const int width = gates.back().Level - gates[gates.size() - 2].Level;
    const int start = width * (currentLevel / width);
    return {start + 1, start + width, gates.back().Stars, width};
}

int SagaGatedMeta::GetRemainingStars() const {
    // Zero or less once the stars are enough for the listed gate.
    return _currentZoneData.StarsRequired - StarMode().TotalStars();
}

bool SagaGatedMeta::CanMoveToNextLevel() const {
    const SagaZoneData zone = GetCurrentZoneData(MaxUnlockedLevel());
    // Before the zone's last level only a replay holds the player back. In a zone that ends at 10,
    // id 9 goes on to the stricter test: that level played and the gate's stars collected.
    if (MaxUnlockedLevel() < zone.EndLevel - 1) {
        return !StarMode().IsLastLevelReplay();
    }
    return IsLastLevelPlayed(zone) && StarMode().TotalStars() >= zone.StarsRequired;
}

void SagaGatedMeta::LevelComplete() {
    // Asked of the counters rather than of the flags, which stay set until the map has played the opening.
    const bool opensGate = MaxUnlockedLevel() >= _zoneInPlay.EndLevel;
    if (opensGate) {
        ListZone(_zoneInPlay);
    }
    // Must run before OpenGate, which deducts the stars that the flags are judged by. ListZone
    // comes earlier still, so that they are judged against the gate being opened.
    UpdateScrollAnimationData(true);
    _canUpdateMeta = _scrollAnimationData.IsGateUnlocked;
    if (opensGate) {
        OpenGate();
    }
    // Last, so that the cells added behind an opened gate get view data too.
    UpdateButtonsViewData();
}

void SagaGatedMeta::OpenGate() {
    Systems().AnalyticsSystem().GateUnlocked(_dbCurrentGateId.GetValue());
    // The old gate is noted before _zoneInPlay moves on; the home page's star count and the later
    // clearing of records both need it. The analytics call likewise comes before the gate id is
    // raised.
    _lastOpenedGate = {_zoneInPlay.EndLevel, _zoneInPlay.StarsRequired};
    _zoneInPlay = GetCurrentZoneData(MaxUnlockedLevel());
    AddDummyLevels(LevelsBehindOpenedGate);
    _dbCurrentGateId.ApplyChange(1);
    Progression().DeductAllStars();
}

void SagaGatedMeta::GateUnlockAnimationCompleted() {
    // Left until the animation is over, because the view data of the old zone's cells is built
    // from these records.
    Progression().ClearDataBelow(_lastOpenedGate.Level);
}

// Cells

void SagaGatedMeta::CreateZoneLevels() {
    AddLevels();
}

void SagaGatedMeta::AddLevels() {
    _zoneInPlay = GetCurrentZoneData(MaxUnlockedLevel());
    ListZone(_zoneInPlay);
    UpdateButtonsViewData();
}

void SagaGatedMeta::ListZone(const SagaZoneData& zone) {
    _currentZoneData = zone;
    _zoneButtonsData.clear();
    // The gate counts as one of the cells ahead.
    for (int level = zone.StartLevel - 1; level < zone.EndLevel + Settings().LevelsToShowAhead - 1; ++level) {
        _zoneButtonsData.push_back({level, zone.StarsRequired, false});
        if (level == zone.EndLevel - 1) {
            _zoneButtonsData.push_back({level, zone.StarsRequired, true});
        }
    }
}

void SagaGatedMeta::AddDummyLevels(int count) {
    for (int added = 0; added <= count; ++added) {
        // Numbers run on from the last listed cell, so the list must not be empty. The star
        // requirement stays 0.
        _zoneButtonsData.push_back({.Level = _zoneButtonsData.back().Level + 1});
    }
}

void SagaGatedMeta::UpdateButtonsViewData() {
    const bool isGateReached = IsLastLevelPlayed(_currentZoneData);
    _zoneButtonsViewData.clear();
    for (const SagaGatedLevelButtonData& cell : _zoneButtonsData) {
        // State and stars are looked up by level, so a gate gets those of the level before it. The
        // zone's first cell has no fill bar, since no listed cell leads up to it.
        _zoneButtonsViewData.push_back({
            .ButtonData = cell,
            .ButtonState = GetButtonState(cell.Level),
            .IsLevelPlayed = Progression().HasPlayedLevel(cell.Level),
            .CanHaveFillBar = cell.Level != _currentZoneData.StartLevel - 1,
            .IsFillBarActive = MaxUnlockedLevel() >= cell.Level,
            .IsGateFillBarActive = isGateReached,
            .IsMaxLevelPlayed = isGateReached,
            .Stars = Progression().GetLevelStars(cell.Level),
        });
    }
}

MetaSagaButtonState SagaGatedMeta::GetButtonState(int levelId) const {
    using enum MetaSagaButtonState;
    // Played is tested first, so a won level does not fall back to Active. One with fewer than
    // FullStars is InComplete.
    if (Progression().HasPlayedLevel(levelId)) {
        return Progression().GetLevelStars(levelId) == FullStars ? Completed : InComplete;
    }
    return MaxUnlockedLevel() >= levelId ? Active : Locked;
}

// The animation after a win

std::deque<Action> SagaGatedMeta::MainMenuAnimationsQueue(bool isLevelComplete) {
    // Copied into locals because the second action runs later, and ScrollAnimationStarted may have
    // cleared the gate flag by then.
    const bool isGateUnlocked = _scrollAnimationData.IsGateUnlocked;
    const bool canShowGateFtue = _scrollAnimationData.CanShowGateFtue;
    if (isGateUnlocked) {
        // OpenGate has already deducted the stars, so the display is given the opened gate's
        // requirement instead.
        SagaHomePage().UpdateLevelModeCurrency(_lastOpenedGate.Stars);
    } else if (!(canShowGateFtue && isLevelComplete)) {
        SagaHomePage().SlideInPlayButton();
    }
    return {
        [] { SagaHomePage().PlayMetaAnimation(); },
        [=] { SagaHomePage().AnimatePlayButton(isGateUnlocked || canShowGateFtue, isLevelComplete); },
    };
}

void SagaGatedMeta::UpdateScrollAnimationData(bool canPlayScrollAnimation) {
    const SagaZoneData& zone = _currentZoneData;
    const int active = StarMode().ActiveLevelId();
    const int last = StarMode().LastLevelId();
    const bool hasStars = StarMode().TotalStars() >= zone.StarsRequired;

    SagaGatedScrollAnimationData& data = _scrollAnimationData;
    data.CanPlayScrollAnimation = canPlayScrollAnimation;
    // An opening that is still to be played is carried over while animations are allowed, since
    // the deducted stars would no longer prove it. Later flags build on this one, so it is set
    // early.
    data.IsGateUnlocked = (data.IsGateUnlocked && canPlayScrollAnimation) || (hasStars && active >= zone.EndLevel);
    data.LastLevelId = last;
    // EndLevel read as an id is the first level behind the gate: 10 for a zone from 1 to 10.
    data.ActiveLevelId = data.IsGateUnlocked ? zone.EndLevel : active;
    data.StarsAcquired = Progression().GetLevelStars(last);
    data.AllLevelsPlayed = IsLastLevelPlayed(zone);
    data.CanShowGateFtue = _dbCanPlayGateFtue.GetValue() && data.AllLevelsPlayed;
    // Going from level 4 to 5 is no scroll in this sense, but 4 to 6 is a jump ahead and 7 to 5 a
    // way back, and both count.
    data.CanScrollToActiveLevel =
        active - last >= 2 || active < last || (data.IsGateUnlocked && last < MaxUnlockedLevel());
    data.IsLevelReplayed = StarMode().IsLastLevelReplay();
    data.PlaySameLevel = active == last;
    data.IsLastZoneLevelPlayed = last == zone.EndLevel - 1;
    data.IsGateBlocked = data.IsLastZoneLevelPlayed && !hasStars && !data.IsGateUnlocked;
    data.CanResetForAnimation = !data.IsLevelReplayed;
}

SagaGatedScrollAnimationData SagaGatedMeta::GetScrollAnimationData() {
    // More than a getter: after a replay this may change the flags and load the active level. The
    // caller receives a copy, which ScrollAnimationStarted does not touch.
    UpdateDataBasedOnReplay();
    return _scrollAnimationData;
}

void SagaGatedMeta::ScrollAnimationStarted() {
    _scrollAnimationData.CanPlayScrollAnimation = false;
    _sagaReplayData.IsLevelReplayed = false;
    // The flag is cleared as it is read, so the new zone is listed once for each opening.
    // AllLevelsPlayed still described the old zone and is worked out again.
    if (std::exchange(_scrollAnimationData.IsGateUnlocked, false)) {
        CreateZoneLevels();
        _scrollAnimationData.AllLevelsPlayed = IsLastLevelPlayed(_currentZoneData);
    }
    if (_scrollAnimationData.IsGateBlocked) {
        // The first-time gate screen is used up when the map meets a blocked gate.
        _dbCanPlayGateFtue.SetValue(false);
    }
}

void SagaGatedMeta::LevelReplayedFromLevelComplete(bool isFreshLevelReplayed) {
    // Of several replays in a row the first is kept, until the map's animation starts and clears
    // it.
    if (!_sagaReplayData.IsLevelReplayed) {
        _sagaReplayData = {true, isFreshLevelReplayed, StarMode().ActiveLevelId()};
    }
}

void SagaGatedMeta::UpdateDataBasedOnReplay() {
    if (!_sagaReplayData.IsLevelReplayed) {
        return;
    }
    if (_sagaReplayData.IsFreshLevelReplayed) {
        // Overrides the value from UpdateScrollAnimationData, which is false after a replay. The
        // level was a fresh win, so its cell is still to be animated.
        _scrollAnimationData.CanResetForAnimation = true;
    }
    // Points the level mode back at the active level, as an ordinary level without perks. This is
    // skipped once the zone's last level has been played.
    if (!_scrollAnimationData.AllLevelsPlayed) {
        _customLevelData.IsCustomLevel = false;
        _customLevelData.LevelId = _scrollAnimationData.ActiveLevelId;
        _customLevelData.Perk = 0;
        StarMode().LoadCustomLevel(_customLevelData);
    }
}

// Choosing and starting levels

void SagaGatedMeta::PlayButtonClicked() {
    PlayLevel(StarMode().ActiveLevelId());
    _canUpdateMeta = false;
}

void SagaGatedMeta::LevelButtonClicked(int levelId) {
    Systems().AnalyticsSystem().LogUIInteraction("main_menu", "button_clicked", "saga_leve_button_clicked",
                                                 "full_screen");
    PlayLevel(levelId);
    _canUpdateMeta = false;
}

void SagaGatedMeta::PlayLevel(int levelId) {
    const LevelReplayData& replay = StarMode().LevelStartReplayData();
    // A replay that is merely free does not count, so such a level loads without the popup.
    const bool hasPaidReplay =
        replay.CanReplay && (replay.CanReplayOnCoins || replay.CanReplayOnRv || replay.CanReplayOnLife);
    if (hasPaidReplay && Progression().HasPlayedLevel(levelId)) {
        const PreLevelProgressionPopupData model{replay, levelId, Progression().GetLevelStars(levelId)};
        Systems().UISystem().ShowView({Views::PreLevelProgressionPopUp, model});
    } else {
        // The level id is captured by value, as the action can outlive this call.
        PlayIfLivesAllow([this, levelId] { LoadLevelFromScroller(levelId); });
    }
}

void SagaGatedMeta::LoadLevelFromScroller(int levelId, int perk, LevelReplayType replayType) {
    _customLevelData = {true, levelId, perk, CustomLevelContext::MainMenu, replayType};
    StarMode().LoadCustomLevel(_customLevelData);
    HomePage().PlayButtonUpdate(false);
    // Keeps the flags in step with the chosen level, because the map reads its end point from
    // them.
    _scrollAnimationData.ActiveLevelId = levelId;
}

int SagaGatedMeta::LoadLevelFromAutoScroller() {
    _customLevelData.IsCustomLevel = true;
    _customLevelData.LevelId = Progression().GetNextLevelToLoad();
    StarMode().LoadCustomLevel(_customLevelData);
    // The level that the progression picks also becomes the map's end point, and is returned to
    // the caller.
    return _scrollAnimationData.ActiveLevelId = _customLevelData.LevelId;
}

} // namespace velkit
