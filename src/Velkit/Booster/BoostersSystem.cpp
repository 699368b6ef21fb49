/*
 * Builds the boosters that the config lists, lets remote data overwrite their terms, and tracks
 * the one that is armed. Questions about stock, price and use go on to the booster concerned. What
 * happens to the armed booster comes in through the `BoosterMovedToExecutionState`,
 * `BoosterExecutionComplete` and `BoosterExecutionDeclined` calls and is relayed to the level's
 * flow. The active booster is set by the first of these and cleared when its view closes.
 */
#include "Velkit/Booster/BoostersSystem.h"

#include "Velkit/Booster/BoosterViewModels.h"
#include "Velkit/Booster/Kinds/BoosterKinds.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

struct BoostersConfig {
    /// The kinds of booster on offer to the player.
    std::vector<BoosterType> Boosters;
    /// Each kind's settings, keyed by the booster's name.
    OrderedMap<std::string, BoosterSettings> Settings;

    RECORD_FIELDS(Boosters, Settings);
};

IBoosterLevelFlow& LevelFlow() {
    return Systems().LevelFlowSystem().LevelGameplayFlow();
}

} // namespace

// `Find` sees only the boosters built so far, which exposes a repeat: for Hint, Wand, Hint the
// third entry finds the first and throws. The list's order becomes that of `_boosters`, and so
// decides which booster `FindFirst` returns.
BoostersSystem::BoostersSystem() {
    const auto config = LoadConfig<BoostersConfig>("BoostersSystem");
    for (const BoosterType type : config.Boosters) {
        const BoosterSettings* settings = config.Settings.Find(NameOf(type));
        if (!settings || Find(type)) {
            throw AssetError(fmt::format("The booster {} is listed twice, or has no settings", type));
        }
        _boosters.push_back(MakeBooster(type, *settings));
        _boosters.back()->Initialize(*this);
    }
}

void BoostersSystem::PreInitialize() {
    BoostersRemoteData defaults;
    for (const auto& booster : _boosters) {
        // Only the `BoosterTerms` part of the settings is copied, so the defaults hold just what
        // may change remotely.
        defaults.BoosterData.push_back({booster->Settings(), NameOf(booster->BoosterType())});
    }
    _remoteData.Register(defaults, [this](const BoostersRemoteData& data) { OnConfigUpdate(data); });
}

void BoostersSystem::OnConfigUpdate(const BoostersRemoteData& data) {
    Log::Info("Boosters System {}", _remoteData.Payload().Dump());
    for (const BoosterData& entry : data.BoosterData) {
        // A name that is no `BoosterType` becomes None, which `MakeBooster` refuses to build, so
        // such an entry finds nothing and is skipped.
        if (BaseBooster* booster = Find(ParseEnum<BoosterType>(entry.BoosterType).value_or(BoosterType::None))) {
            // The cast limits the assignment to the terms; pictures, texts and `Impact` keep their
            // values from the config.
            static_cast<BoosterTerms&>(booster->Settings()) = entry;
        }
    }
}

void BoostersSystem::Initialize() {
    _activeBooster = nullptr;
    _tutorialController.InitializeBoostersTutorial(nullptr);
}

BaseBooster* BoostersSystem::FindFirst(const std::function<bool(const BaseBooster&)>& test) const {
    const auto found = std::ranges::find_if(_boosters, [&](const auto& booster) { return test(*booster); });
    return found == _boosters.end() ? nullptr : found->get();
}

BaseBooster* BoostersSystem::Find(BoosterType type) const {
    return FindFirst([type](const BaseBooster& booster) { return booster.BoosterType() == type; });
}

std::vector<BoosterType> BoostersSystem::Boosters() const {
    std::vector<BoosterType> types;
    for (const auto& booster : _boosters) {
        types.push_back(booster->BoosterType());
    }
    return types;
}

BaseBooster& BoostersSystem::GetBooster(BoosterType type) const {
    BaseBooster* booster = Find(type);
    if (!booster) {
        throw ArgumentError(fmt::format("The booster {} is not on offer", type));
    }
    return *booster;
}

bool BoostersSystem::IsBoosterUnlocked(BoosterType type) const {
    // `Find` goes first so that a booster not on offer answers false, where `GetBooster` alone
    // would throw.
    return Find(type) && GetBooster(type).IsUnlocked();
}

bool BoostersSystem::IsBoosterInInventory(BoosterType type) const {
    return Find(type) && GetBooster(type).IsInInventory();
}

bool BoostersSystem::CanPurchaseFromCoins(BoosterType type) const {
    return GetBooster(type).Settings().CanPurchaseFromCoins;
}

void BoostersSystem::AddInInventory(BoosterType type, int amount, GameItemSource boosterSource) {
    GetBooster(type).AddInInventory(boosterSource, amount);
}

BoosterType BoostersSystem::IsBoosterActive() const {
    return _activeBooster ? _activeBooster->BoosterType() : BoosterType::None;
}

bool BoostersSystem::DisablesOtherBoosters() const {
    return _activeBooster && _activeBooster->Settings().DisablesOtherBoosters;
}

void BoostersSystem::ApplyBooster(BoosterType type, const BoosterApplicationData& data) {
    GetBooster(type).ApplyBooster(data);
}

void BoostersSystem::BoosterMovedToExecutionState(BaseBooster& booster) {
    _activeBooster = booster;
    LevelFlow().OnBoosterApplyViewOpen();
}

void BoostersSystem::BoosterApplicationViewClosed() {
    _tutorialController.BoosterApplicationTutorialComplete();
    EventManager::DoFireBoosterExecutionCompletedEvent();
    // Cleared last, so that code run by the event can still ask `IsBoosterActive` which booster
    // was in use.
    _activeBooster = nullptr;
}

void BoostersSystem::BoosterExecutionComplete(BaseBooster& /*booster*/) {
    BoosterApplicationViewClosed();
    LevelFlow().OnBoosterApplyComplete();
}

void BoostersSystem::BoosterExecutionDeclined(BaseBooster& /*booster*/) {
    LevelFlow().OnBoosterApplyDeclined();
}

void BoostersSystem::DeclineActiveBooster() {
    // The reference is copied because `BoosterApplicationViewClosed` clears the field while the
    // booster is still needed for the last call.
    if (const Ref<BaseBooster> booster = _activeBooster) {
        booster->StopProduction();
        BoosterApplicationViewClosed();
        booster->OnBoosterUseDeclined();
    }
}

void BoostersSystem::Disarm() {
    // One that is executing is let finish: it may be what won the level.
    if (const Ref<BaseBooster> booster = _activeBooster; booster && !booster->IsExecuting()) {
        BoosterApplicationViewClosed();
        booster->HideBoosterExecutionView();
    }
}

void BoostersSystem::EndLevel() {
    // Every booster is stopped, not just the active one, because the last of an effect may play on
    // after its use is over.
    for (const auto& booster : _boosters) {
        booster->StopProduction();
    }
    Disarm();
}

void BoostersSystem::OpenShop(BoosterType boosterType, bool isDirectOpen) {
    LevelFlow().OnShopOpened();
    const auto onClose = Bind(*this, [this, boosterType, isDirectOpen] {
        // The flow hears of the opening in either case, but of the closing from here only when the
        // shop was opened directly. The booster's view is refreshed both ways, as coins may have
        // been bought.
        if (isDirectOpen) {
            LevelFlow().OnShopClosed();
        }
        GetBooster(boosterType).UpdateBoosterView();
    });
    Systems().FullScreenOffersFlowSystem().ResourceViewClicked({RewardType::Coin, false, NameOf(boosterType), onClose});
}

BaseBooster* BoostersSystem::CheckForBoostersTutorial() const {
    return FindFirst(&BaseBooster::CanShowTutorial);
}

void BoostersSystem::CheckForBoosterCTA(int availableSlots) {
    constexpr int RoomySlots = 3;
    // With 3 free slots or more the call to action is switched off; with 2 nothing happens, as
    // this method never switches it on.
    if (availableSlots >= RoomySlots) {
        EventManager::DoFireDeactivateBoosterCTAEvent();
    }
}

void BoostersSystem::TryShowBoosterUnlockScreen(Action callback) {
    // Only the first booster that is due gets its popup; the callback goes either to that view or
    // is run at once, not both.
    if (BaseBooster* booster = FindFirst(&BaseBooster::CanShowUnlockPopup)) {
        Systems().UISystem().ShowView({Views::BoosterUnlock, BoosterUnlockViewData{booster, std::move(callback)}});
    } else {
        Invoke(callback);
    }
}

} // namespace velkit
