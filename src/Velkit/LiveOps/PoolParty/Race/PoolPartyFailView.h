#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

/// The veil that tells the player they are out of the race.
class PoolPartyFailView : public Component {
public:
    explicit PoolPartyFailView(ui::CanvasGroup& overlay) : _overlay(overlay) {}

    void Show() {
        _overlay->SetAlpha(0);
        GetNode().SetActive(true);
        tween::Fade(_overlay, 0.96f, 0.2f).Ease(Ease::Linear);
    }

    void Hide() { GetNode().SetActive(false); }

private:
    Ref<ui::CanvasGroup> _overlay;
};

} // namespace velkit
