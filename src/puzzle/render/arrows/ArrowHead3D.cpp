/*
 * Dresses the head mesh of a pipe arrow from the shared pipe settings: the behaviour picks the
 * mesh and the layer, and mechanic and behaviour together pick the material.
 */
#include "puzzle/render/arrows/ArrowHead3D.h"

#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/GameConfig.h"
#include "puzzle/config/ArrowRendererConfigs.h"
#include "puzzle/render/arrows/ArrowHeadMeshes.h"

namespace puzzle {
namespace {

const LineRenderer3DConfig& PipeConfig() {
    return Configs::GameConfigs().ArrowRendererConfigs().LineRenderer3D;
}

} // namespace

void ArrowHead3D::Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    const ArrowHeadMeshes& meshes = AppLocal<ArrowHeadMeshes>();
    _arrowHead->SetMesh(arrowBehaviour == ArrowBehaviour::Zap ? meshes.Zap : meshes.Normal);
    SetMaterialByType(mechanicType, arrowBehaviour);
    GetNode().SetLayer(PipeConfig().GetLayer(arrowBehaviour));
    // Clears a tint left by an earlier use, so the material shows in its own colours.
    SetColor(colors::White);
}

void ArrowHead3D::SetMaterialByType(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    _arrowHead->SetMaterial(PipeConfig().GetDefaultMaterial(mechanicType, arrowBehaviour));
}

// Only the material changes, so mesh, layer and current tint survive a change of theme.
void ArrowHead3D::ApplyTheme(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    SetMaterialByType(mechanicType, arrowBehaviour);
}

} // namespace puzzle
