#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Meta/World/MetaWorldData.h"

namespace velkit {

class IMetaWorld;

NAMED_ENUM(MetaWorldState, Incomplete, ObjectComplete, WorldComplete);

/// A world that a meta shows at home and builds with its currency.
class BaseMetaWorld : public Component {
public:
    MetaWorldData WorldData;

    virtual void Initialize(IMetaWorld& metaWorld) = 0;
    /// It has been put on show.
    virtual void LoadView() = 0;
    virtual void Reset() = 0;
    /// Pays `progress` into the object being bought.
    virtual MetaWorldState UpdateMeta(int progress, int currencyObj) = 0;
    virtual void StartMetaUpdate() = 0;
    virtual void EndMetaUpdate() = 0;
};

} // namespace velkit
