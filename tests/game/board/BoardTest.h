#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/input/Input.h"
#include "game/board/ScriptedBoosters.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/board/GridController.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/render/camera/QuivarnCameraController.h"
#include "support/BoardDriver.h"
#include "support/EngineTest.h"
#include "support/LevelBuilder.h"

using namespace puzzle;

/// The whole game on levels written by the test, played by touches.
class BoardTest : public EngineTest {
protected:
    using Ids = std::vector<int>;
    using Tags = UIBlockerHandler::Tags;

    /// Merges JSON over an asset, for the next `Start`.
    void Override(std::string path, std::string json);
    /// Starts the game as a new player, and waits until the first level takes input.
    void Start(const QuivarnLevelData& first) { Start(first, first); }
    void Start(const QuivarnLevelData& first, const QuivarnLevelData& later);
    /// Counting from 0; the test's levels are the first three.
    void GoToLevel(int index);
    void GoToNextLevel() { GoToLevel(LevelsWon() + 1); }

    void WaitUntil(const std::function<bool()>& condition);
    void Settle() { Board.Settle(); }
    void TapAt(Vec2 point) { Board.TapAt(point); }
    void TapCell(float x, float z) { TapAt(ScreenOf(x, z)); }
    /// Taps the arrow, and waits until everything is at rest.
    void Play(int arrowId);
    void Drag(Vec2 from, Vec2 to, float seconds) { Board.Drag(from, to, seconds); }
    void Pinch(Vec2 middle, float fromSpread, float toSpread) { Board.Pinch(middle, fromSpread, toSpread); }
    /// As a tap on the booster's button does.
    void Use(BoosterType booster);
    static bool IsReviveOffered();
    void AcceptRevive();

    static QuivarnController& Puzzle() { return *FindQuivarnController(); }
    static ArrowsController& Arrows() { return *Puzzle().GameRefs().ArrowsController; }
    static GridController& Grid() { return *Puzzle().GameRefs().GridController; }
    static QuivarnCameraController& BoardCamera() { return *Puzzle().GameRefs().CameraController; }
    static Vec2 ScreenOf(float x, float z) { return BoardDriver::ScreenOf(x, z); }
    static Ids ArrowIds() { return BoardDriver::ArrowIds(); }
    static const Tags& Blockers() { return UIBlockerHandler::Blockers(); }
    static int StarsLeft();
    static int LevelsWon();

    BoardDriver Board{[this] { Step(); }};
    ScriptedBoosters Boosters;

private:
    EngineOptions _setUp = SimulatedOptions();
};
