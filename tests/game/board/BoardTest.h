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
#include "support/GameTest.h"
#include "support/LevelBuilder.h"

using namespace puzzle;

/// The whole game on levels written by the test, played by touches.
class BoardTest : public GameTest {
protected:
    using Ids = std::vector<int>;
    using Tags = UIBlockerHandler::Tags;

    /// Starts the game as a new player, and waits until the first level takes input.
    void Start(const QuivarnLevelData& first) { Start(first, first); }
    void Start(const QuivarnLevelData& first, const QuivarnLevelData& later);
    /// Counting from 0; the test's levels are the first three.
    void GoToLevel(int index);
    void GoToNextLevel() { GoToLevel(LevelsWon() + 1); }

    void Step(int frames = 1) { Game.Step(frames); }
    void Wait(float seconds) { Game.Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition) { Game.Until(condition); }
    /// Waits until no arrow is moving.
    void Settle();
    /// Waits until the board is in play and nothing blocks a tap.
    void WaitForInput();
    void TapAt(Vec2 point) { Game.TapAt(point); }
    void TapCell(float x, float z) { TapAt(ScreenOf(x, z)); }
    /// Taps the arrow, and waits until everything is at rest.
    void Play(int arrowId);
    /// The finger lifts as soon as it arrives.
    void Drag(Vec2 from, Vec2 to, float seconds) { Game.Drag(from, to, seconds, true); }
    /// As a tap on the booster's button does.
    void Use(BoosterType booster);
    static bool IsReviveOffered();
    void AcceptRevive();

    static QuivarnController& Puzzle() { return *FindQuivarnController(); }
    static ArrowsController& Arrows() { return *Puzzle().GameRefs().ArrowsController; }
    static GridController& Grid() { return *Puzzle().GameRefs().GridController; }
    static QuivarnCameraController& BoardCamera() { return *Puzzle().GameRefs().CameraController; }
    static Vec2 ScreenOf(float x, float z) { return BoardCamera().GetCamera()->WorldToScreen({x, 1, z}); }
    /// Each arrow once, by the id of its first body.
    static Ids ArrowIds();
    static const Tags& Blockers() { return UIBlockerHandler::Blockers(); }
    static int StarsLeft();
    static int LevelsWon();

    ScriptedBoosters Boosters;
};
