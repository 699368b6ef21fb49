/*
 * Groups the drawing settings of arrow bodies for two kinds of line, a flat one and a pipe, over a
 * shared base. The base holds the swell sizes and the fallback material; the pipe adds choices by
 * mechanic and by behaviour, which its getters resolve so that callers need not know the order of
 * precedence.
 */
#pragma once

#include "LineRenderer3D/PipeMeshSettings.h"
#include "engine/render/Material.h"
#include "puzzle/Puzzle.h"
#include "puzzle/contracts/ArrowBehaviour.h"
#include "puzzle/contracts/ArrowMechanicType.h"

namespace puzzle {

using Ostrel::LineRenderer3D::PipeMeshData;

/// What both kinds of body line are told: how far they swell, and their plain material.
struct LineRendererConfig {
    float BupOutWidth = 0;
    Vec3 ArrowHeadMaxSize{1};
    float HitBupOutWidth = 0;
    // Used in place of HitBupOutWidth for Zap arrows, with no fallback: left at 0, it is returned
    // as 0.
    float ZapArrowHitBupOutWidth = 0;
    Vec3 HitArrowHeadMaxSize{1};
    Vec3 ZapHitArrowHeadMaxSize{1};
    // For the pipe this is also the last resort when neither behaviour nor mechanic supplies a
    // material.
    Material DefaultMaterial;

    float GetHitBupOutWidth(ArrowBehaviour arrowBehaviour) const;
    Vec3 GetArrowHeadHitMaxSize(ArrowBehaviour arrowBehaviour) const;

    RECORD_FIELDS(BupOutWidth, ArrowHeadMaxSize, HitBupOutWidth, ZapArrowHitBupOutWidth, HitArrowHeadMaxSize,
                  ZapHitArrowHeadMaxSize, DefaultMaterial);
};

/// Settings of the flat line.
struct LineRendererSimpleConfig : LineRendererConfig {
    int CornerVertices = 4;
    /// 0 takes `CornerVertices`.
    int CapVertices = 7;

    RECORD_FIELDS_WITH_BASE(LineRendererConfig, CornerVertices, CapVertices);
};

/// Settings of the pipe. Its widths and thicknesses are all radii.
struct LineRenderer3DConfig : LineRendererConfig {
    /// As a behaviour's thickness: use the mechanic's.
    static constexpr float NoThickness = -1;

    // Each of these three may stay empty, and arrows of that mechanic then wear DefaultMaterial.
    std::optional<Material> GoldenMaterial;
    std::optional<Material> BidirectionalMaterial;
    std::optional<Material> BombMaterial;
    float ArrowDefaultThickness = 0;
    float GoldenArrowThickness = 0;
    float BidirectionalArrowThickness = 0;
    float BombArrowThickness = 0;
    // Starts as the marker, so Zap arrows keep their mechanic's thickness until a value is
    // configured.
    float ZapArrowThickness = NoThickness;
    int ZapArrowLayer = 0;
    PipeMeshData DefaultArrowPipeMesh;
    PipeMeshData ZapArrowPipeMesh;

    Material GetDefaultMaterial(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) const;
    // Empty for all behaviours but Zap, which tells GetDefaultMaterial to go on to the mechanic.
    std::optional<Material> GetBehaviourMaterial(ArrowBehaviour arrowBehaviour) const;
    float GetArrowThickness(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) const;
    // Gives NoThickness for other behaviours, so compare with that before using the result as a
    // radius.
    float GetBehaviourThickness(ArrowBehaviour arrowBehaviour) const;
    // Arrows without the Zap behaviour go to layer 0.
    int GetLayer(ArrowBehaviour arrowBehaviour) const;
    PipeMeshData GetPipeMeshData(ArrowBehaviour arrowBehaviour) const;

    RECORD_FIELDS_WITH_BASE(LineRendererConfig, GoldenMaterial, BidirectionalMaterial, BombMaterial,
                            ArrowDefaultThickness, GoldenArrowThickness, BidirectionalArrowThickness,
                            BombArrowThickness, ZapArrowThickness, ZapArrowLayer, DefaultArrowPipeMesh,
                            ZapArrowPipeMesh);
};

/// How arrow bodies are drawn.
struct ArrowRendererConfigs {
    LineRendererSimpleConfig LineRendererSimple;
    LineRenderer3DConfig LineRenderer3D;

    RECORD_FIELDS(LineRendererSimple, LineRenderer3D);
};

} // namespace puzzle
