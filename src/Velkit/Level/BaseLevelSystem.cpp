/*
 * Chooses the catalogue that a level mode plays, and passes the level events on to its data
 * system. A switch asked for during a level stays pending until home, or until the next load after
 * a win that was no replay. Data systems are made when first looked up and then kept, so going
 * back to a catalogue finds the same object.
 */
#include "Velkit/Level/BaseLevelSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/LevelRepairs.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Revive/ReviveSystem.h"

#include <utility>

namespace velkit {

void BaseLevelSystem::PreInitialize(const LevelSystemConfig& config) {
    _config = config;
    // Cleared before the callback is handed over, since a switch requested while this is set would
    // only be left pending.
    _isInLevel = false;
    GetLevelModeData().PreInitialize([this] { RequestCatalogueSwitch(); });
    SwitchCatalogue();
}

void BaseLevelSystem::UpdateCatalogue(const std::string& catalogueId) {
    if (!catalogueId.empty()) {
        GetLevelModeData().Data().CatalogueID = catalogueId;
        RequestCatalogueSwitch();
    }
}

void BaseLevelSystem::ForceFailLevel() {
    Systems().ReviveSystem().ShowRevive(ReviveType::Debugger, {});
}

void BaseLevelSystem::Initialize() {
    Systems().ApplicationReloaderSystem().ReloadSubscription().Subscribe(*this);
}

void BaseLevelSystem::Uninitialize() {
    // With no current system, the next switch takes the PreInitialize branch, even for the same
    // catalogue.
    _beforeReload = std::exchange(_current, nullptr);
}

void BaseLevelSystem::LoadGame() {
    // A retry or a replay stays with the catalogue that it began in.
    if (_isSwitchPending && _isLevelWon && !DataSystem().ActiveLevelInfo().IsReplay) {
        SwitchCatalogue();
    }
    _isInLevel = true;
    // Cleared after the test above, so the next load may switch only if the level now starting is
    // won.
    _isLevelWon = false;
}

void BaseLevelSystem::LoadHomeView() {
    _isInLevel = false;
    if (_isSwitchPending) {
        SwitchCatalogue();
    }
}

void BaseLevelSystem::LevelStart() {
    DataSystem().LevelStart();
}

void BaseLevelSystem::LevelComplete() {
    _isLevelWon = true;
    DataSystem().LevelComplete();
}

void BaseLevelSystem::LevelFail() {
    DataSystem().LevelFail();
}

void BaseLevelSystem::RestartLevel() {
    DataSystem().RestartLevel();
}

void BaseLevelSystem::RequestCatalogueSwitch() {
    // A switch loads another level, to which the one being played would be credited.
    _isSwitchPending = true;
    if (!_isInLevel) {
        SwitchCatalogue();
    }
}

void BaseLevelSystem::SwitchCatalogue() {
    // Cleared before the choice, so a catalogue that cannot be played is not tried again at every
    // return home.
    _isSwitchPending = false;
    BaseLevelDataSystem* chosen = nullptr;
    try {
        chosen = FindDataSystem(Settings().CatalogueID);
    } catch (const AssetError& error) {
        // The settings may name a catalogue whose lists the build cannot read: the one in play, or the first, stays.
        Log::Error("The level catalogue {} cannot be played: {}", Settings().CatalogueID, error.what());
    }
    // Also reached when the id is not listed or belongs to another game. The catalogue in play
    // goes on without being loaded again.
    if (!chosen && _current) {
        return;
    }
    if (!chosen) {
        try {
            chosen = FindDataSystem(_config.Catalogues.at(0).CatalogueID);
        } catch (const AssetError&) {
            NoteLevelRepair(LevelRepair::FirstCatalogueRefused);
            throw;
        }
    }
    if (!chosen) {
        NoteLevelRepair(LevelRepair::FirstCatalogueRefused);
        throw AssetError(fmt::format("The first level catalogue is not one of {}", _config.DefaultGameToLoad));
    }
    // The exchange gives back the system from before. If it is the same one, its progress is only
    // read again; another one also registers its remote topic and fills its last-level record.
    if (std::exchange(_current, chosen).Get() == chosen) {
        chosen->Initialize();
    } else {
        chosen->PreInitialize();
    }
}

BaseLevelDataSystem* BaseLevelSystem::FindDataSystem(std::string_view catalogueId) {
    for (const CatalogueConfig& catalogue : _config.Catalogues) {
        if (EqualsIgnoringCase(catalogue.CatalogueID, catalogueId)) {
            // Keyed by the configured spelling, so ids that differ only in case share one system.
            // If making it throws, the slot stays null and the next lookup tries again.
            auto& dataSystem = _dataSystems[catalogue.CatalogueID];
            if (!dataSystem) {
                dataSystem = MakeDataSystem(catalogue);
            }
            // The game type comes from the loaded lists, so the system must exist before it can be
            // refused.
            return dataSystem->GameType() == _config.DefaultGameToLoad ? dataSystem.get() : nullptr;
        }
    }
    return nullptr;
}

} // namespace velkit
