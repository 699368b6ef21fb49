#pragma once

#include "Velkit/Kit.h"

namespace velkit {

class BaseMetaContainer;

/// The home page's meta panel, as a meta variant sees it.
class IMetaView {
public:
    virtual ~IMetaView() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// Takes the variant's container in, and shows or hides it.
    virtual void SetMetaTransform(BaseMetaContainer& meta, bool state) = 0;
    virtual void SetMetaButtonState(bool state) = 0;
};

/// The same panel, as the world screens see it.
class IMetaWorldView {
public:
    virtual ~IMetaWorldView() = default;

    /// A world screen has closed: the home page comes back and plays its steps.
    virtual void MoveIn() = 0;
    virtual void MoveOut() = 0;
    virtual void UpdateBgColor() = 0;
};

} // namespace velkit
