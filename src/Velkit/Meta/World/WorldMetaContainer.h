#pragma once

#include "Velkit/Meta/BaseMetaContainer.h"
#include "engine/ui/Node.h"

namespace velkit {

/// Carries the world under the home page's meta panel: a stage for the diorama, with room above it for its bubble.
class WorldMetaContainer : public BaseMetaContainer {
public:
    static WorldMetaContainer& Create(Node& parent);

    void Initialize() override {}
    void ApplyTheme(ThemeType /*theme*/) override {}
    void PlayButtonClicked() override;
    /// The world stands here.
    Node& ContainerTransform() const override { return *_stage; }
    /// Over the world.
    ui::Node& Overlay() const { return *_overlay; }

private:
    Ref<ui::Node> _stage;
    Ref<ui::Node> _overlay;
};

} // namespace velkit
