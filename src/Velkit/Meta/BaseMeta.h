#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Meta/IMetaLevelSystem.h"
#include "Velkit/Meta/MetaSystemType.h"

namespace velkit {

/// One way of showing the player's progress at home.
class BaseMeta : public Object, public IMetaLevelSystem {
public:
    virtual velkit::MetaSystemType MetaSystemType() const = 0;

    virtual void PlayButtonClicked();
    virtual void UpdateVisualsForJumptoLevel();
};

} // namespace velkit
