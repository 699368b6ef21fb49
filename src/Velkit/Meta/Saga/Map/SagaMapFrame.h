#pragma once

#include "Velkit/Meta/Saga/Map/ScrollToCurrentLevelButton.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace velkit {

/// What every saga map is made of: the list of cells, the mists into which its road runs, and the way back.
struct SagaMapFrame {
    /// The level in focus lies this far below the top of the list, at the middle of the screen.
    static constexpr float FocusLine = 1550;
    /// The same line, as a share of the list's height.
    static constexpr float FocusShare = 0.45f;
    /// The bottom mist: a band that hides the road, under one in which it fades away.
    static constexpr float BottomMistHidden = 560;
    static constexpr float BottomMistFading = 200;

    static SagaMapFrame Build(ui::Node& root);
    void ApplyTheme(ThemeType theme) const;

    Ref<ui::RecyclingList> List;
    Ref<ui::Node> TopMist;
    Ref<ui::Node> BottomMist;
    Ref<ScrollToCurrentLevelButton> ScrollBackButton;
};

} // namespace velkit
