#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"

#include <deque>
#include <memory>

namespace velkit {

/// Holds the configured meta variant and passes the game's events on to it.
class MetaSystem : public Object, public IMetaSystem, public IModule, public IPreInitializor {
public:
    MetaSystem();

    void PreInitialize() override;

    BaseMeta& Meta() override { return *_metaSystem; }
    bool CanUpdateMeta() const override;
    std::deque<Action> MainMenuAnimationsQueue(bool isLevelComplete) override;
    void PlayButtonClicked() override;

private:
    std::unique_ptr<BaseMeta> _metaSystem;
};

} // namespace velkit
