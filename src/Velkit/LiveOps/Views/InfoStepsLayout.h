#pragma once

#include "Velkit/LiveOps/Views/BaseLiveOpsInfoView.h"
#include "Velkit/UI/UIColor.h"

#include <array>

namespace velkit {

namespace widgets {

struct InfoStep {
    /// An empty square of 440 units, for the step's picture.
    Ref<ui::Node> Art;
    Ref<AdaptiveText> Text;
};

/// A headline over three steps that zigzag down a dimmed screen and arrive one by one; a tap anywhere closes it.
/// Fills `refs` but for its event.
std::array<InfoStep, 3> InfoSteps(ui::Node& root, BaseLiveOpsInfoViewRefs& refs, const TextData& heading, UIColor color,
                                  const std::array<TextData, 3>& texts);

} // namespace widgets

} // namespace velkit
