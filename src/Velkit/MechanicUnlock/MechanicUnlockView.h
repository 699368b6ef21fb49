/*
 * Declares a full-screen view whose widget references live in a struct that extends the base
 * screen's, handed to the base template as its parameter, and which overrides how it is shown and
 * how buttons are wired.
 */
#pragma once

#include "Velkit/Kit.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "engine/ui/Image.h"

namespace velkit {

class AdaptiveText;

struct MechanicUnlockViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Button> ClaimButton;
    Ref<AdaptiveText> Title;
    Ref<AdaptiveText> Description;
    Ref<AdaptiveText> Tip;
    Ref<ui::Image> MechanicImage;
    Ref<ui::Image> BgGlow;
};

/// Introduces a mechanic, before the first level that has it.
class MechanicUnlockView : public BaseFullScreenView<MechanicUnlockViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;

    Action _callback;
};

} // namespace velkit
