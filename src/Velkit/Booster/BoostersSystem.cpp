#include "Velkit/Booster/BoostersSystem.h"

#include "Velkit/Booster/BoosterApplicationData.h"

namespace velkit {

void BoostersSystem::PreInitialize() {
    // TODO(Boosters)
}

void BoostersSystem::Initialize() {
    // TODO(Boosters)
}

std::vector<BoosterType> BoostersSystem::Boosters() const {
    // TODO(Boosters)
    return {};
}

BoosterType BoostersSystem::IsBoosterActive() const {
    // TODO(Boosters)
    return BoosterType::None;
}

bool BoostersSystem::IsBoosterUnlocked(BoosterType /*type*/) const {
    // TODO(Boosters)
    return false;
}

bool BoostersSystem::IsBoosterInInventory(BoosterType /*type*/) const {
    // TODO(Boosters)
    return false;
}

int BoostersSystem::GetCurrentBoosterAmount(BoosterType /*type*/) const {
    // TODO(Boosters)
    return 0;
}

void BoostersSystem::AddInInventory(BoosterType /*type*/, int /*amount*/, GameItemSource /*boosterSource*/) {
    // TODO(Boosters)
}

void BoostersSystem::ApplyBooster(BoosterType /*type*/, const BoosterApplicationData& data) {
    // TODO(Boosters)
    if (data.AppliedCallback) {
        data.AppliedCallback();
    }
}

void BoostersSystem::DeclineActiveBooster() {
    // TODO(Boosters)
}

void BoostersSystem::TryShowBoosterUnlockScreen(Action callback) {
    // TODO(Boosters)
    callback();
}

} // namespace velkit
