#pragma once

#include "puzzle/Puzzle.h"

namespace puzzle {
class ArrowsController;
class BaseArrow;
class QuivarnRefs;
} // namespace puzzle

/// Plays the board with real touches. It throws `InvalidOperationError`, saying why, when it cannot.
class BoardDriver {
public:
    /// `stepFrame` runs one frame of the game.
    explicit BoardDriver(engine::Action stepFrame) : _stepFrame(std::move(stepFrame)) {}

    /// Whether a level's board is loaded.
    static bool IsLoaded();
    /// The arrows on the board, each under the id of its first body.
    static std::vector<int> ArrowIds();
    /// One line for each arrow: its id, kind, head, heading and whether it can leave.
    static std::string DescribeArrows();
    /// The input blockers that are held, separated by spaces.
    static std::string DescribeBlockers();
    /// Where a point of the board is on screen.
    static engine::Vec2 ScreenOf(float x, float z);

    /// Waits until no blocker is held; arrows may still be moving.
    void WaitForInput();
    /// Waits until no arrow is moving or growing.
    void Settle();
    /// Drags the arrow into view if need be, and taps it.
    void TapArrow(int arrowId);
    /// Makes a wrong move that costs a star, and waits for the arrow to come back. Gives its id.
    int Blunder();
    /// Taps free arrows, the way to any bomb first, until the board is clear or `maxMoves` are made.
    /// Gives the number of moves. It does not plan ahead for tunnels.
    int Solve(int maxMoves = std::numeric_limits<int>::max());

    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// Two fingers side by side about `middle`, from one distance apart to another.
    void Pinch(engine::Vec2 middle, float fromSpread, float toSpread);

private:
    void Step(int frames = 1);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    void BringIntoView(engine::Vec3 point);

    engine::Action _stepFrame;
};
