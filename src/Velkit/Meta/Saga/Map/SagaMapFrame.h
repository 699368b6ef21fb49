#pragma once

#include "Velkit/Meta/Saga/Map/SagaRowRest.h"
#include "Velkit/Meta/Saga/Map/ScrollToCurrentLevelButton.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace velkit {

/// What every saga map is made of: the list of cells, the mists into which its road runs, and the way back.
struct SagaMapFrame {
    /// The level in focus lies this far below the top of the list, at the middle of the screen.
    static constexpr float FocusLine = 1550;
    /// The same line, as a share of the list's height.
    static constexpr float FocusShare = 0.45f;
    /// The middle of the room between the home page's header and its footer (the play button and the streak
    /// strip), a little above the focus line. The basic maps rest their newest level on it, so that every row they
    /// show in full clears both.
    static constexpr float ClearLine = FocusLine - 180;
    static constexpr float ClearShare = ClearLine / FocusLine * FocusShare;
    /// The bottom mist: a band that hides the road, under one in which it fades away.
    static constexpr float BottomMistHidden = 560;
    static constexpr float BottomMistFading = 200;

    /// The middle of the lowest row rests no lower than this far above the bottom of the screen, just clear of the
    /// home page's footer (the streak strip over the play button).
    static constexpr float LowestRowAboveBottom = 1080;
    /// For a map that rests on the focus line: the top of the band that hides the road, just above the footer, and
    /// the fading above it, which ends below the lowest row's rest.
    static constexpr float FooterMistHidden = 820;
    static constexpr float FooterMistFading = 150;
    /// Wider than a level button, narrower than the streak strip.
    static constexpr float RoadWidth = 400;

    static SagaMapFrame Build(ui::Node& root);
    /// Lets the list's lowest row, a zone's first level, rest above the footer rather than on the focus line, with
    /// nothing but empty road below it: on the line that it returns, measured from the top of the list. It is the
    /// focus line where that is lower, on a short screen.
    float RestLowestRowAboveFooter(float screenHeight) const;
    /// The line, measured from the top of the list, on which the lowest row rests just above the footer; `highest`
    /// where that is higher, on a short screen.
    static float LineAboveFooter(float screenHeight, float highest);
    /// The list's bottom padding that lets its lowest row rest on `line` at the end of the scroll.
    static float BottomPaddingFor(float line);
    /// The height of the screen the map is on, in canvas units.
    float ScreenHeight() const;
    void ApplyTheme(ThemeType theme) const;
    /// For a map that rests on the clear line: lifts the bottom mist by as much, so that the row below the lowest
    /// one shown in full stays behind the footer, and lets the whole top mist take touches, so that a row half under
    /// the header takes none. A list that the player scrolls comes to rest on a row (`RowRest`, whose line the map
    /// sets), for the same to hold wherever it stops.
    void FitToClearLine();
    /// For a map that rests on the focus line, whose rows below the focus run down to the footer: the bottom mist
    /// hides them from the top of the footer down, so that no row shows under the streak strip or the play button.
    void HideRowsBehindFooter();

    Ref<ui::RecyclingList> List;
    /// The rectangle of one cell, never drawn: the list's rows are as tall as it is.
    Ref<ui::Node> CellRect;
    Ref<ui::Node> TopMist;
    Ref<ui::Node> BottomMist;
    Ref<ScrollToCurrentLevelButton> ScrollBackButton;
    /// Only for a map that rests on the clear line.
    Ref<SagaRowRest> RowRest;
};

} // namespace velkit
