#pragma once

#include "Velkit/UI/BaseUIViewController.h"
#include "engine/ui/Graphic.h"

namespace velkit {

struct BaseUIViewRefs {
    /// The backdrop behind the content.
    Ref<ui::Graphic> Overlay;
    /// The content box, which is scaled on entry.
    Ref<ui::Node> ContainerRect;
};

/// A view with references of type `T`, which its layout fills. On its own it has no entry animation.
template <class T> class BaseUIView : public BaseUIViewController {
public:
    using RefsType = T;

    T& Refs() { return _viewRefs; }
    const T& Refs() const { return _viewRefs; }

protected:
    T _viewRefs;
};

} // namespace velkit
