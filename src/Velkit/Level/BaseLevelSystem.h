#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelDataSystem.h"
#include "Velkit/Level/BaseLevelRemoteData.h"
#include "Velkit/Level/BaseLevelViewsData.h"
#include "Velkit/Level/LevelModeData.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Level/LevelType.h"
#include "Velkit/Reloading/IReload.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace velkit {

/// A level mode: the rules that hold while a level is played, with their settings and the catalogue in play.
class BaseLevelSystem : public Object, public IReload {
public:
    virtual velkit::LevelType LevelType() const = 0;
    virtual BaseLevelViewsData ViewsData() const = 0;
    virtual BaseLevelModeData& GetLevelModeData() = 0;
    const BaseLevelRemoteData& Settings() { return GetLevelModeData().Data(); }
    /// The data system of the catalogue in play. There is none before pre-initialisation. During a reload, until it is
    /// chosen again, the one from before stands in: screens that other systems refresh meanwhile still read it.
    BaseLevelDataSystem& DataSystem() const { return _current ? *_current : *_beforeReload; }
    bool HasDataSystem() const { return _current || _beforeReload; }

    void PreInitialize(const LevelSystemConfig& config);
    /// Plays the catalogue of that id, ignoring case, if there is one.
    void UpdateCatalogue(const std::string& catalogueId);

    virtual void StartLevel() {}
    virtual void PauseLevel() {}
    virtual void ResumeLevel() {}
    virtual void ForceFailLevel();

    // The module events. An override calls the base.
    virtual void Initialize();
    /// Forgets the catalogue in play, so that the reload reads the restored progress.
    void Uninitialize() override;
    virtual void LoadGame();
    virtual void LoadHomeView();
    virtual void LevelStart();
    virtual void LevelComplete();
    virtual void LevelFail();
    virtual void RestartLevel();
    virtual void UnloadLevel() {}

protected:
    virtual std::unique_ptr<BaseLevelDataSystem> MakeDataSystem(const CatalogueConfig& catalogue) = 0;
    template <class Data> Data& DataSystemAs() const { return static_cast<Data&>(DataSystem()); }

private:
    void RequestCatalogueSwitch();
    void SwitchCatalogue();
    /// Null unless that catalogue is listed and belongs to the game being played.
    BaseLevelDataSystem* FindDataSystem(std::string_view catalogueId);

    LevelSystemConfig _config;
    std::map<std::string, std::unique_ptr<BaseLevelDataSystem>> _dataSystems;
    Ref<BaseLevelDataSystem> _current;
    Ref<BaseLevelDataSystem> _beforeReload;
    /// From entering a level until home, so also on the screens that follow the level.
    bool _isInLevel = false;
    bool _isLevelWon = false;
    bool _isSwitchPending = false;
};

} // namespace velkit
