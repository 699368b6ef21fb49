#include "Velkit/Journey/UserJourneySystem.h"

namespace velkit {

void UserJourneySystem::CoinsEarned(GameItemSource /*source*/, int /*amount*/) {
    // TODO(Journey)
}

void UserJourneySystem::CoinsUsed(CurrencySink /*sink*/, int /*amount*/) {
    // TODO(Journey)
}

void UserJourneySystem::BoosterEarned(GameItemSource /*source*/, BoosterType /*type*/, int /*amount*/) {
    // TODO(Journey)
}

void UserJourneySystem::BoosterUsed(BoosterType /*type*/, int /*amount*/) {
    // TODO(Journey)
}

void UserJourneySystem::PowerUpEarned(GameItemSource /*source*/, PowerupTypes /*type*/, int /*amount*/) {
    // TODO(Journey)
}

void UserJourneySystem::PowerUpUsed(PowerupTypes /*type*/, int /*amount*/) {
    // TODO(Journey)
}

void UserJourneySystem::RvWatched() {
    // TODO(Journey)
}

void UserJourneySystem::InterWatched() {
    // TODO(Journey)
}

} // namespace velkit
