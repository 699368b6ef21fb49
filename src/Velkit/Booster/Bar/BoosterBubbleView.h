/*
 * Switches a bubble and its icon on or off together and zeroes the text's alpha on either switch,
 * so that a later SetTextState(true) has something to fade up from.
 */
#pragma once

#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

/// A bubble with an icon, whose text fades in afterwards.
class BoosterBubbleView : public Component {
public:
    void SetState(bool state) {
        BubbleObjectRect->SetActive(state);
        IconRect->SetActive(state);
        ResetIcon();
    }

    void ResetIcon() { BubbleText->SetAlpha(0); }

    void SetTextState(bool state) {
        BubbleText->SetActive(state);
        if (state) {
            tween::Fade(*BubbleText, 1, 0.25f);
        }
    }

    Ref<ui::Node> BubbleObjectRect;
    Ref<ui::Node> IconRect;
    Ref<AdaptiveText> BubbleText;
};

} // namespace velkit
