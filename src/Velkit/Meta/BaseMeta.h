#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Meta/BaseMetaAnalyticsData.h"
#include "Velkit/Meta/IMetaLevelSystem.h"
#include "Velkit/Meta/MetaSystemType.h"
#include "Velkit/Meta/World/MetaWorldData.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Variables/DBVariable.h"

#include <deque>
#include <memory>

namespace velkit {

class BaseMetaContainer;
class IMetaUpgrade;
class IMetaUpgradeView;
class IMetaView;
class MetaCurrency;

/// One way of showing the player's progress at home.
class BaseMeta : public Object, public IPreInitializor, public IMetaLevelSystem {
public:
    virtual velkit::MetaSystemType MetaSystemType() const = 0;

    // The game's events
    virtual void Initialize(MetaCurrency& metaCurrency);
    virtual void LoadGame() {}
    virtual void LoadHomeView(LoadHomeContextType /*contextType*/) {}
    virtual void LevelStart() {}
    virtual void LevelComplete() {}
    virtual void LevelFail() {}
    virtual void RestartLevel() {}
    virtual void UnloadLevel() {}
    /// The developer options have jumped to another level.
    virtual void UpdateVisualsForJumptoLevel() {}

    // The home page
    virtual void PlayButtonClicked();
    /// The variant's steps in the home page's queue. Each ends by calling `ExecutePopupsQueue`, one that ends later
    /// with the `StepOut` that it took as it began.
    virtual std::deque<Action> MainMenuAnimationsQueue(bool isLevelComplete);
    /// Made at first use.
    virtual BaseMetaContainer& GetMetaContainer();
    virtual void LoadMeta(IMetaView& metaView, bool canPlayAnim);
    /// Whether the meta panel shows its button.
    virtual bool GetMetaButtonState() const = 0;
    /// Whether an animation waits to be played at home.
    virtual bool CanUpdateMeta() const = 0;

    // Worlds
    /// In the order of play, special worlds included.
    virtual std::vector<MetaWorldData> WorldDataList() const;
    virtual const MetaWorldTemplate& GetCurrentMetaWorld() const;
    virtual int GetMetaInProgress() const;
    virtual bool AllWorldsUnlocked() const;
    bool IsMetaAvailable(int id) const { return id < std::ssize(_worldsList); }
    virtual void AddSpecialMeta(std::string_view metaName) = 0;
    virtual void StartMetaUpdate() = 0;
    virtual void EndMetaUpdate() = 0;
    virtual void UpdateMeta(int progress, int currencyObj) = 0;
    virtual IMetaUpgrade& GetMetaUpgradeSystem(IMetaUpgradeView* view) = 0;

    virtual bool MaxLevelsPlayed() const = 0;
    /// Null for a variant with nothing to report.
    virtual std::unique_ptr<BaseMetaAnalyticsData> GetMetaAnalyticsData() const = 0;

    /// `callback` runs once, whether or not an ad was shown.
    void ShowInterstitialAd(Action callback);

protected:
    virtual BaseMetaContainer& CreateContainer(Node& parent) = 0;

    /// The level system's, for the variants that list levels.
    static int MaxUnlockedLevel();

    /// Starts the active level after the chance of an interstitial, with `beforeLoad` run in between.
    /// A player without lives is shown the lives popup instead.
    void PlayIfLivesAllow(Action beforeLoad = {});

    DBInt _currentMetaId{"CurrentMetaId"};
    std::vector<MetaWorldTemplate> _metaWorlds;
    std::vector<MetaWorldTemplate> _specialMetaWorlds;
    /// The working copy of `_metaWorlds`, into which special worlds are inserted.
    std::vector<MetaWorldTemplate> _worldsList;
    Ref<IMetaView> _metaViewHandler;
    Ref<MetaCurrency> _metaCurrency;

private:
    Ref<BaseMetaContainer> _metaContainer;
};

} // namespace velkit
