/*
 * Builds the puzzle's node tree under one root and records its parts in QuivarnRefs. The cameras
 * come first, because the background and the touch feedback are made from one of them; the board
 * and the input follow. FindQuivarnController looks the scene up by the same game type name that
 * the builder passes to Instantiate.
 */
#include "puzzle/QuivarnScene.h"

#include "Velkit/Game/GameType.h"
#include "Velkit/GameCamera/GameCameras.h"
#include "Velkit/Gameplay/GameBackgroundRefs.h"
#include "engine/scene/Scenes.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/board/GridController.h"
#include "puzzle/input/ArrowSelectionInputController.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/render/camera/QuivarnCameraController.h"
#include "puzzle/render/effects/TouchFeedbackController.h"

namespace puzzle {

void BuildQuivarnScene(Node& scene) {
    const std::string name(NameOf(GameType::Quivarn));
    Instantiate<QuivarnController>(scene, name, [](Node& root, QuivarnController&) {
        auto& refs = root.Add<QuivarnRefs>();

        const CameraRefs cameras = AddGameCameras(root);
        auto& cameraController = cameras.Camera->GetNode().Add<QuivarnCameraController>();
        // The controller gets its cameras before the refs receive it.
        cameraController.Inject(cameras);
        refs.Inject(&cameraController, &cameras.Camera->GetNode().Add<GameBackgroundRefs>(cameras.Camera));

        Node& board = root.AddChild("GameContainer");
        // Switched off before Grid and Arrows are added, so both start under an inactive node.
        board.SetActive(false);
        refs.GameContainer = board;
        refs.GridController = board.AddChild("Grid").Add<GridController>();
        refs.ArrowsController = board.AddChild("Arrows").Add<ArrowsController>();

        Node& input = root.AddChild("Input");
        refs.ArrowSelectionInputController = input.Add<ArrowSelectionInputController>();
        refs.TouchFeedbackController = input.Add<TouchFeedbackController>(cameras.Camera);
    });
}

QuivarnController* FindQuivarnController() {
    const Node* scene = Scenes::Find(NameOf(GameType::Quivarn));
    return scene ? scene->FindInChildren<QuivarnController>() : nullptr;
}

} // namespace puzzle
