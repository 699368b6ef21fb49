#pragma once

#include "Velkit/UI/BaseFullScreenView.h"
#include "engine/tween/Tween.h"

namespace velkit {

struct ProcessingViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Graphic> ProcessingImage;
    Ref<ui::Node> ProcessingIconTransform;
};

/// A turning ring over a dimmed screen, while the store or the cloud is asked. The player cannot close it.
class ProcessingView final : public BaseFullScreenView<ProcessingViewRefs> {
public:
    void Show(const std::any& model = {}) override;

private:
    void RotateTween();

    Tween _tween;
};

} // namespace velkit
