#pragma once

#include "Velkit/UI/UIViewRefs.h"

namespace velkit {

/// Hands the scene's view container and camera to the UI system.
class ReferenceInjector : public Component {
public:
    explicit ReferenceInjector(const UIViewRefs& uIViewRefs) : _uIViewRefs(uIViewRefs) {}

    void InjectReferences() const;

protected:
    void OnCreate() override { InjectReferences(); }
    void OnStart() override { InjectReferences(); }

private:
    UIViewRefs _uIViewRefs;
};

} // namespace velkit
