/*
 * Keeps one object for each configured power-up and lets others reach it by type. The constructor
 * builds them from the local config, PreInitialize offers their settings as the defaults of the
 * remote topic, and OnConfigUpdate writes remote values over them in place. The settings therefore
 * live in the power-ups themselves, and whoever reads them next sees the new values.
 */
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"

#include "Velkit/Powerups/PowerupKinds.h"

namespace velkit {

PreLevelPowerupsSystem::PreLevelPowerupsSystem() {
    // A type that MakePowerup does not know, None included, throws here, so such a config stops
    // the construction.
    for (const auto& [type, settings] :
         LoadConfig<OrderedMap<PowerupTypes, PowerupSettings>>("PreLevelPowerupsSystem")) {
        _powerups.push_back(MakePowerup(type, settings));
    }
}

void PreLevelPowerupsSystem::PreInitialize() {
    PrelevelPowerupsRemoteData defaults;
    for (const auto& powerup : _powerups) {
        const PowerupSettings& settings = powerup->Settings();
        // The type travels as its name, which OnConfigUpdate parses back.
        defaults.PowerupTypesData.push_back({.CanPurchaseFromRv = settings.CanPurchaseFromRv,
                                             .CanPurchaseFromCoins = settings.CanPurchaseFromCoins,
                                             .CanShowPurchasePopup = settings.CanShowPurchasePopup,
                                             .AmountOnCoins = settings.AmountOnCoins,
                                             .AmountOnRv = settings.AmountOnRV,
                                             .Cost = settings.Cost,
                                             .PowerupTypes = NameOf(powerup->PowerupType())});
    }
    _remoteData.Register(defaults, [this](const PrelevelPowerupsRemoteData& data) { OnConfigUpdate(data); });
}

void PreLevelPowerupsSystem::OnConfigUpdate(const PrelevelPowerupsRemoteData& data) {
    for (const PowerupTypesData& entry : data.PowerupTypesData) {
        // A name that cannot be parsed becomes None, which is never registered, so Find gives null
        // and the entry is skipped like one for an unconfigured type.
        BasePowerup* powerup = Find(ParseEnum<PowerupTypes>(entry.PowerupTypes).value_or(PowerupTypes::None));
        if (!powerup) {
            continue;
        }
        PowerupSettings& settings = powerup->Settings();
        // A field absent from the entry keeps its present value: an entry with only a cost of 500
        // changes the cost and nothing else.
        settings.Cost = entry.Cost.value_or(settings.Cost);
        settings.AmountOnCoins = entry.AmountOnCoins.value_or(settings.AmountOnCoins);
        settings.AmountOnRV = entry.AmountOnRv.value_or(settings.AmountOnRV);
        settings.CanPurchaseFromRv = entry.CanPurchaseFromRv.value_or(settings.CanPurchaseFromRv);
        settings.CanPurchaseFromCoins = entry.CanPurchaseFromCoins.value_or(settings.CanPurchaseFromCoins);
        settings.CanShowPurchasePopup = entry.CanShowPurchasePopup.value_or(settings.CanShowPurchasePopup);
    }
    Log::Info("PRELEVEL POWERUPS System{}", _remoteData.Payload().Dump());
}

void PreLevelPowerupsSystem::ResetAll() {
    for (const auto& powerup : _powerups) {
        powerup->Reset();
    }
}

BasePowerup* PreLevelPowerupsSystem::Find(PowerupTypes type) const {
    // Null instead of a throw lets OnConfigUpdate pass over unknown types; GetPowerup turns it
    // into an error.
    const auto found = std::ranges::find(_powerups, type, &BasePowerup::PowerupType);
    return found == _powerups.end() ? nullptr : found->get();
}

BasePowerup& PreLevelPowerupsSystem::GetPowerup(PowerupTypes type) const {
    BasePowerup* powerup = Find(type);
    if (!powerup) {
        throw ArgumentError(fmt::format("The power-up {} is not registered", type));
    }
    return *powerup;
}

void PreLevelPowerupsSystem::AddInventory(PowerupTypes type, int count, GameItemSource powerupSource) {
    GetPowerup(type).AddInventory(powerupSource, count);
}

} // namespace velkit
