/*
 * Builds the meta variant named in the configuration and gives it the meta currency's balance.
 * Most queries go straight to the variant, while upgrade speed, world lookup and background colour
 * are worked out here from the configuration, the balance and the variant's world list.
 */
#include "Velkit/Meta/MetaSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencySystem.h"
#include "Velkit/Meta/NoMeta/NoMeta.h"
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaSystem.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaSystem.h"
#include "Velkit/Meta/Saga/SagaGatedMeta.h"
#include "Velkit/Meta/World/WorldMetaSystem.h"

namespace velkit {
namespace {

std::unique_ptr<BaseMeta> MakeMeta(MetaSystemType type) {
    switch (type) {
    case MetaSystemType::SagaGated:
        return std::make_unique<SagaGatedMeta>();
    case MetaSystemType::BasicSaga:
        return std::make_unique<BasicSagaMetaSystem>();
    case MetaSystemType::NoMeta:
        return std::make_unique<NoMeta>();
    case MetaSystemType::WorldMeta:
        return std::make_unique<WorldMetaSystem>();
    case MetaSystemType::BasicSagaGated:
        return std::make_unique<BasicSagaGatedMetaSystem>();
    default:
        // Stops construction of `MetaSystem`, so it never holds a null variant.
        throw ArgumentError(fmt::format("There is no meta {}", type));
    }
}

MetaCurrency& Balance() {
    auto& currencies = dynamic_cast<CurrencySystem&>(Systems().CurrencySystem());
    return dynamic_cast<MetaCurrency&>(currencies.Balance(CurrencyType::MetaCurrency));
}

} // namespace

MetaSystem::MetaSystem() : _metaSystem(MakeMeta(_config.Meta)) {}

void MetaSystem::Initialize() {
    // The balance is loaded before the variant receives it, so the variant's own setup can read
    // the saved amount.
    Balance().LoadState();
    _metaSystem->Initialize(Balance());
}

std::deque<Action> MetaSystem::MainMenuAnimationsQueue(bool isLevelComplete) {
    return _metaSystem->MainMenuAnimationsQueue(isLevelComplete);
}

float MetaSystem::MetaUpgradeSpeed() const {
    const auto amount = static_cast<float>(Balance().TotalAmount);
    // A limit of zero or less counts as a full share, which avoids the division. With 50 in hand,
    // a limit of 200 and speeds from 1 to 5, the share is 0.25 and the speed 2.
    const float share = _config.CurrencyForMaxSpeed > 0 ? amount / _config.CurrencyForMaxSpeed : 1;
    return Lerp(_config.MetaUpgradeSpeedMin, _config.MetaUpgradeSpeedMax, share);
}

MetaWorldData MetaSystem::GetMetaDataAtIndex(int index) const {
    const std::vector<MetaWorldData> worlds = GetWorldDataList();
    return worlds.at(index >= 0 && index < std::ssize(worlds) ? index : GetMetaInProgress());
}

IMetaUpgrade& MetaSystem::GetMetaUpgradeSystem(IMetaUpgradeView* view) {
    return _metaSystem->GetMetaUpgradeSystem(view);
}

Color MetaSystem::MetaBgColor(int index) const {
    // The check comes first because `GetMetaDataAtIndex` throws on an empty list.
    return GetWorldDataList().empty() ? colors::White : GetMetaDataAtIndex(index).BgTopColor;
}

} // namespace velkit
