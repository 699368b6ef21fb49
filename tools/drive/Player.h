#pragma once

#include "drive/GameDriver.h"

#include <span>

namespace drive {

/// A driver that also knows the puzzle, and the way from one level to the next.
class Player : public GameDriver {
public:
    struct ArrowInfo {
        int Id = 0;
        std::string Kind;
        /// The head's column and row.
        Vec2Int Head;
        std::string Heading;
        bool IsFree = false;
    };

    /// The arrows standing on the board, each once.
    std::vector<ArrowInfo> Arrows() const;
    /// What a tap at this point lands on, named as the probe names it: "button:View/Name" or "arrow:ID"; empty
    /// when it is neither.
    std::string TargetAt(Vec2 point) const;
    /// Whether a level is running and would take a tap now.
    bool IsBoardReady() const;
    /// Whether the board is ready and stays so for half a second: nothing was on its way over it.
    bool IsBoardSteady();
    void UntilBoardReady();

    /// Drags the board first, if the arrow is out of reach. Taps nothing if the arrow leaves the board, or the level
    /// ends, while the board is dragged.
    void TapArrow(int id);
    /// Taps a blocked arrow that has not bumped yet, and waits for it to come back.
    void Blunder();
    /// Taps one free arrow, working towards the bombs first; says whether there was one.
    bool MakeMove();
    /// Clears the board without a wrong move.
    void Solve();

    /// Deals with whatever is open, spending nothing, until a level is ready to be played.
    void ReachBoard();
    /// Wins this many levels. It stops as the last one's board empties.
    void Play(int levels);
    /// Makes the tap that best leads on towards a level; says whether there was one to make.
    bool PressOn();
    /// Out of hearts, with the lives popup open: taps these refills in turn, those that can be tapped, each followed
    /// by up to `secondsEach` for a heart, until one has come. Says how many it tapped.
    int RefillHearts(std::span<const std::string_view> ways, float secondsEach);

private:
    /// Drags the board until the arrow's head is in reach; false if the arrow or its level went meanwhile.
    bool BringIntoReach(int id);
    /// Waits until the arrow's head holds still on the screen, or the arrow has left the board.
    void UntilHeadRests(int id);
};

} // namespace drive
