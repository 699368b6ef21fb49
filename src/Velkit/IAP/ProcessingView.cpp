/*
 * Starts the ring's rotation each time the view is shown.
 */
#include "Velkit/IAP/ProcessingView.h"

#include "engine/tween/Tweens.h"

namespace velkit {

void ProcessingView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    RotateTween();
}

void ProcessingView::RotateTween() {
    // A repeated Show would otherwise leave two tweens turning one icon.
    _tween.Kill();
    Node& icon = *_viewRefs.ProcessingIconTransform;
    _tween = tween::Float(WhileShown(), 0, -360, 1,
                          [&icon](float degrees) {
                              icon.SetLocalEuler({0, 0, degrees});
                          })
                 .Ease(Ease::OutQuad)
                 .Loops(tween::Forever, LoopType::Incremental)
                 .Unscaled();
}

} // namespace velkit
