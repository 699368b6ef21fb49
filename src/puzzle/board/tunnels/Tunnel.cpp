/*
 * Runs one tunnel's mesh, its two counts and its pop. Initialize stores the data before SpawnMesh,
 * which reads shape, rotation and capacity from it. BupTunnelEffect follows arrows as they enter,
 * and UpdateTunnelVisuals catches up without them; either may start PopTunnel. When that sequence
 * completes, ClearPreviousTunnel hides the mesh and tells the handler, which takes the tunnel off
 * the board.
 */
#include "puzzle/board/tunnels/Tunnel.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/tween/Tweens.h"
#include "puzzle/board/tunnels/IGridObjectsHandler.h"
#include "puzzle/config/TunnelConfig.h"
#include "puzzle/render/effects/TunnelMesh.h"

#include <cmath>

namespace puzzle {
namespace {

// Brings an angle into 0 to 3, negative ones included, since casting a negative float to size_t is
// undefined. For -90, turns is -1 and floor(-0.25) is -1, so the result is -1 + 4 = 3; 450 gives 5
// - 4 = 1.
size_t QuarterTurn(float rotation) {
    const float turns = std::floor(rotation / 90.0f);
    return static_cast<size_t>(turns - 4.0f * std::floor(turns / 4.0f));
}

} // namespace

void Tunnel::Initialize(IGridObjectsHandler& gridObjectsHandler, const GridObjectLevelData& data, int gridColumns,
                        int objectId) {
    ResetState();
    _gridObjectsHandler = &gridObjectsHandler;
    SetTunnelData(data, gridColumns, objectId);
    SpawnMesh();
    _passableArrowsCount = data.DependentArrows;
}

void Tunnel::SetTunnelData(const GridObjectLevelData& data, int gridColumns, int objectId) {
    // A copy, so the capacity can fall here without changing the level data passed in.
    _gridObjectData = data;
    _gridColumns = gridColumns;
    _objectId = objectId;
}

void Tunnel::ResetState() {
    GetNode().SetActive(true);
}

void Tunnel::SpawnMesh() {
    // A recycled tunnel comes with the mesh of its shape and rotation.
    if (_tunnelMesh) {
        // Only the number is refreshed; the transform settings stay as the first spawn chose them.
        _tunnelMesh->UpdateCapacityCount(CurrentCapacity());
    } else {
        const auto& settings = IsUShapeTunnel() ? _config.UShapeTransformSettings : _config.ElbowTransformSettings;
        _tunnelMesh = IsUShapeTunnel() ? CreateUShapeTunnelMesh(GetNode()) : CreateElbowTunnelMesh(GetNode());
        _tunnelMesh->Initialize(_config.TextSettings, CurrentCapacity(), settings.at(QuarterTurn(GetRotation())));
    }
    _tunnelMesh->GetNode().SetPosition(Path().Anchor());
    _tunnelMesh->GetNode().SetActive(true);
}

void Tunnel::ClearPreviousTunnel(bool clearData) {
    _popTunnelSequence.Kill();
    if (_tunnelMesh) {
        _tunnelMesh->GetNode().SetActive(false);
        // The pop leaves the mesh at another size, and the mesh is used again.
        _tunnelMesh->GetNode().SetLocalScale(Vec3(1.0f));
    }
    if (clearData) {
        // Comes last, since the handler gives this tunnel back to its pool during the call.
        _gridObjectsHandler->RemoveTunnelData(_objectId);
    }
}

Vec3 Tunnel::GetPosition(int index) const {
    return GridUtility::GetGridTilePosition(index, _gridColumns).At(GridUtility::PieceHeight);
}

TunnelMesh& Tunnel::Mesh() const {
    return *_tunnelMesh;
}

Vec3 Tunnel::TunnelMeshPosition() const {
    return _tunnelMesh->GetNode().Position();
}

Color Tunnel::GetTunnelParticleColor() const {
    return Systems().ThemeSystem().IsDarkMode() ? _config.particleColorDark : _config.particleColorLight;
}

void Tunnel::ShowHitImpactEffect() {
    _tunnelMesh->PlayWrongHitImpactAnimation();
}

// Only turn 0 counts, so a passage with several bends is counted once. Say the capacity falls from
// 2 to 1 as an arrow sets off, and UpdateTunnelVisuals then sets the passable count to 1: the
// arrow's entry brings that count to 0, but the capacity of 1 keeps the tunnel.
void Tunnel::BupTunnelEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) {
    if (turnData.TurnIndex != 0) {
        return;
    }
    Systems().SoundSystem().PlaySoundEffect(SoundType::TunnelEnter);
    // An arrow that was on its way when the count last caught up is counted twice, so the capacity has the last word.
    if (isExitSuccess && --_passableArrowsCount <= 0 && !IsAvailable()) {
        PopTunnel();
    }
    // On an elbow's corner both mouths are equally near, so lean away from the one the arrow leaves by.
    const Vec3 hit = tunnelHitPos - turnData.NewDirection * 0.1f;
    const float toForward = glm::distance(hit, _tunnelMesh->BupAnimationPoint->Position());
    const float toReverse = glm::distance(hit, _tunnelMesh->ReverseBupAnimationPoint->Position());
    if (toForward < toReverse) {
        _tunnelMesh->PlayBupAnimation();
    } else {
        _tunnelMesh->PlayReverseBupAnimation();
    }
}

void Tunnel::UpdateTunnelVisuals() {
    _passableArrowsCount = CurrentCapacity();
    if (_passableArrowsCount <= 0) {
        PopTunnel();
    }
}

void Tunnel::PopTunnel(float delay) {
    Node& mesh = _tunnelMesh->GetNode();
    // Both target sizes are factors of the scale at this moment, so the second step does not build
    // on the first. Killing a sequence already under way leaves one completion, and so one
    // removal.
    const Vec3 scale = mesh.LocalScale();
    _popTunnelSequence.Kill();
    _popTunnelSequence =
        tween::Sequence(*this)
            .AppendInterval(delay)
            .Append(tween::Scale(mesh, scale * _config.ObjectHideScaleDownFactor, _config.ObjectHideScaleDownDuration)
                        .Ease(_config.ObjectHideScaleDownEase))
            .Append(tween::Scale(mesh, scale * _config.ObjectHideScaleUpFactor, _config.ObjectHideScaleUpDuration)
                        .Ease(_config.ObjectHideScaleUpEase))
            .OnComplete([this] { ClearPreviousTunnel(true); });
}

} // namespace puzzle
