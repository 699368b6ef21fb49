#pragma once

#include "drive/Player.h"

namespace benchmarks {

/// What one frame cost the processor: the game's step and the building of the picture, without the GL driver.
struct FrameCost {
    double Milliseconds = 0;
    std::size_t Allocations = 0;
    /// Of the board's camera; 0 for a frame that was not drawn.
    std::size_t DrawCalls = 0;
};

using FrameCosts = std::vector<FrameCost>;

/// The whole game, in a level of that many winding arrows, all of them in view on a phone's screen.
class BusyBoard {
public:
    explicit BusyBoard(int arrowCount);

    // Each plays the level afresh, and gives the frames of one phase of it.

    FrameCosts Spawn();
    FrameCosts StandStill();
    /// Sends out twenty arrows a second, far more than a player could.
    FrameCosts Clear();

private:
    void Restart();
    /// The frame-rate monitor logs a line every 15 seconds, which allocates. Still frames are taken between two.
    void WaitForFrameRateReport();
    FrameCost RunFrame(const engine::Action& input = {});

    int _arrowCount;
    drive::Player _game;
};

} // namespace benchmarks
