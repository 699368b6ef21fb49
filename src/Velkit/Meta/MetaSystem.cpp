#include "Velkit/Meta/MetaSystem.h"

#include "Velkit/Meta/Saga/SagaGatedMeta.h"

namespace velkit {

MetaSystem::MetaSystem() : _metaSystem(std::make_unique<SagaGatedMeta>()) {}

void MetaSystem::PreInitialize() {
    // TODO(Meta)
}

bool MetaSystem::CanUpdateMeta() const {
    // TODO(Meta)
    return false;
}

std::deque<Action> MetaSystem::MainMenuAnimationsQueue(bool /*isLevelComplete*/) {
    // TODO(Meta)
    return {};
}

void MetaSystem::PlayButtonClicked() {
    // TODO(Meta)
    _metaSystem->PlayButtonClicked();
}

} // namespace velkit
