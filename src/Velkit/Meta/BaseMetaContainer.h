#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Theme/IThemeState.h"

#include <any>

namespace velkit {

/// What a meta variant shows behind the home page: its map, or its world. It sits on a `ui::Node`.
class BaseMetaContainer : public Component, public IThemeState {
public:
    /// Once, when it is made.
    virtual void Initialize() = 0;
    virtual void PlayButtonClicked() = 0;
    /// The variant's step in the home page's queue.
    virtual void PlayMetaAnimation() {}
    virtual void Show(const std::any& model = {});
    virtual void Hide();
    /// Stretches it over its parent.
    virtual void ResetCanvas();
    /// Holds the variant's content.
    virtual Node& ContainerTransform() const { return GetNode(); }
};

} // namespace velkit
