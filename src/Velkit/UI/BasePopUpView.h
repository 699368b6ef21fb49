#pragma once

#include "Velkit/UI/BaseUIView.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "Velkit/UI/Widgets/PopupView.h"

#include <optional>

namespace velkit {

/// `widgets::PopupFrame` fills all of these, so a popup's own references must not declare them again.
struct BasePopUpViewRefs : BaseUIViewRefs {
    Ref<velkit::PopupView> PopupView;
    Ref<AdaptiveText> Heading;
    /// Null when the frame was built without one.
    Ref<BaseButton> CloseButton;
};

/// Fades the backdrop in, to `overlayAlpha` or the configured dimness, and scales the card up.
void PlayPopupEntry(const BaseUIViewRefs& refs, std::optional<float> overlayAlpha = {});

/// A card over a dimmed screen. Its layout begins with `widgets::PopupFrame`.
template <std::derived_from<BasePopUpViewRefs> T> class BasePopUpView : public BaseUIView<T> {
public:
    void Show(const std::any& model = {}) override {
        BaseUIView<T>::Show(model);
        this->_viewRefs.PopupView->Show();
    }

    void Hide() override {
        BaseUIView<T>::Hide();
        this->_viewRefs.PopupView->Hide();
    }

protected:
    void AnimateIn() override { PlayPopupEntry(this->_viewRefs); }
};

} // namespace velkit
