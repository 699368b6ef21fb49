#pragma once

#include "Velkit/UI/BaseUIView.h"
#include "Velkit/UI/ViewAnimationController.h"

namespace velkit {

struct BaseFullScreenViewRefs : BaseUIViewRefs {};

/// A view that covers the screen. Its layout begins with `widgets::FullScreenFrame`.
template <std::derived_from<BaseFullScreenViewRefs> T> class BaseFullScreenView : public BaseUIView<T> {
protected:
    void Initialize() override {
        BaseUIView<T>::Initialize();
        _viewAnim = ViewAnimationController(*this->_viewRefs.ContainerRect, this->_viewRefs.Overlay);
    }

    void AnimateIn() override { _viewAnim.MoveIn(Vec3(0.7f), 0.3f, 0.15f, 0, Ease::OutBack); }

    ViewAnimationController _viewAnim;
};

} // namespace velkit
