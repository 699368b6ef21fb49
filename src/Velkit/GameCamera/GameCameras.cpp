/*
 * Creates the board camera and an overlay camera beneath it in the node tree, and returns both
 * with the camera config.
 */
#include "Velkit/GameCamera/GameCameras.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystemConfigs.h"

namespace velkit {
namespace {

constexpr int BoardLayer = 0;
constexpr int BoardCameraOrder = -10;

} // namespace

CameraRefs AddGameCameras(Node& parent) {
    auto& board = parent.AddChild("BoardCamera").Add<Camera>();
    // This pitch uses the same angle from which the board framer computes the camera's position;
    // the two must agree.
    board.GetNode().SetLocalEuler({Configs::GameConfigs().CameraSystemConfigs().TiltAngle, 0.0f, 0.0f});
    board.SetLayers(MaskOf(BoardLayer));
    board.SetOrder(BoardCameraOrder);

    // As a child, the overlay follows the board camera's movement and tilt.
    auto& overlay = board.GetNode().AddChild("OverlayCamera").Add<Camera>();
    overlay.SetLayers(MaskOf(BoardOverlayLayer));
    overlay.SetOrder(BoardCameraOrder + 1);
    return {board, overlay, &Configs::GameConfigs().CameraConfig()};
}

} // namespace velkit
