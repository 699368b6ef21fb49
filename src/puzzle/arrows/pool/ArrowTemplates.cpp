/*
 * Builds the node trees from which the pools are filled: two kinds of body, which draw a line and
 * a head, and five kinds of arrow, which carry sounds, props and effects. No body is built into an
 * arrow here; BuildKind just gives it a node for them. Props share one layout: an outer anchor,
 * which is placed on the line, and inside it a node that the prop scales, so that popping and
 * placement work on different nodes.
 */
#include "puzzle/arrows/pool/ArrowTemplates.h"

#include "Velkit/Configurations/SharedConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/text/WorldText.h"
#include "puzzle/arrows/kinds/BidirectionalArrow.h"
#include "puzzle/arrows/kinds/BombArrow.h"
#include "puzzle/arrows/kinds/GoldenArrow.h"
#include "puzzle/arrows/kinds/SimpleArrow.h"
#include "puzzle/arrows/kinds/TwinArrow.h"
#include "puzzle/arrows/props/BombProp.h"
#include "puzzle/arrows/props/DashProp.h"
#include "puzzle/arrows/props/KnobProp.h"
#include "puzzle/render/BoardOrder.h"
#include "puzzle/render/arrows/ArrowHead3D.h"
#include "puzzle/render/arrows/ArrowHeadSimple.h"
#include "puzzle/render/arrows/ArrowParticles.h"
#include "puzzle/render/arrows/LineRendererAdapter3D.h"
#include "puzzle/render/arrows/LineRendererAdapterSimple.h"
#include "puzzle/render/effects/GoldenArrowCoinAnimation.h"

namespace puzzle {
namespace {

constexpr float BodyWidth = 0.25f;
constexpr float GuideLineWidth = 0.12f;
constexpr float DashSize = 0.7f;
constexpr float KnobSize = 0.74f;
/// The shell itself is seven tenths of its picture.
constexpr float BombSize = 1.62f;

const ArrowPropsConfigSO& PropsConfig() {
    return SharedConfig<ArrowPropsConfigSO>("ArrowProps");
}

/// A child whose x-y plane lies on the board, its top turned by `yaw` from the board's.
Node& AddLying(Node& parent, std::string name, float yaw = 0) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalEuler({90, yaw, 0});
    return node;
}

// The size goes into the sprite and not the node's scale, since a prop's pop drives that scale
// between 0 and 1.
SpriteRenderer& AddSprite(Node& node, Sprite sprite, float size, int sortingOrder) {
    auto& renderer = node.Add<SpriteRenderer>(sprite, Vec2(size));
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

// Line and adapter sit on one node. Callers get just the adapter, so a body takes flat lines and
// pipes alike as a BaseLineRenderer.
BaseLineRenderer& AddFlatLine(Node& parent, std::string name, float width, int sortingOrder) {
    Node& node = parent.AddChild(std::move(name));
    auto& line = node.Add<LineRenderer>();
    line.SetWidth(width);
    line.SetSortingOrder(sortingOrder);
    return node.Add<LineRendererAdapterSimple>(line);
}

BaseLineRenderer& AddGuideLine(Node& parent) {
    return AddFlatLine(parent, "Path", GuideLineWidth, BoardOrder::GuideLine);
}

BaseLineRenderer& AddPipe(Node& parent) {
    Node& node = parent.AddChild("Line");
    auto& pipe = node.Add<LineRenderer3D>();
    pipe.pipeType = LineRenderer3D::PipeType::Smooth;
    pipe.capType = LineRenderer3D::CapType::Smooth;
    pipe.generateOnAwake = false;
    pipe.markDynamic = true;
    pipe.GetMeshRenderer().SetSortingOrder(BoardOrder::ArrowPipe);
    return node.Add<LineRendererAdapter3D>(pipe);
}

// Gives the arrow its bodies node and its two sounds, then lets `build` add what sets the kind
// apart. SetParts comes first, so `build` receives an arrow that already has its common parts.
template <class Kind, class Build>
BaseArrow& BuildKind(Node& parent, std::string name, SoundType exitSound, SoundType wrongMoveSound, Build build) {
    return Instantiate<Kind>(parent, std::move(name), [&](Node& node, Kind& arrow) {
        arrow.SetParts(node.AddChild("Bodies"), exitSound, wrongMoveSound);
        build(node, arrow);
    });
}

// Shell and count are separate children, so that each can swell by its own amount, while the pop
// scales the bomb node and takes both along.
BombProp& AddBomb(Node& parent) {
    Node& anchor = parent.AddChild("BombAnchor");
    Node& bomb = anchor.AddChild("Bomb");
    auto& shell = bomb.AddChild("Shell").Add<MeshRenderer>();
    // The size is in the mesh, because BombProp puts the shell's node back to scale 1 whenever a
    // bump is stopped. With a picture of 1.62 cells, the shell itself comes out about 1.13 cells
    // wide.
    shell.SetMesh(shapes::Plane(Vec2(BombSize)));
    shell.SetMaterial({.Lit = false});
    shell.SetSortingOrder(BoardOrder::Prop);

    auto& count = AddLying(bomb, "Count").Add<WorldText>();
    count.SetStyle({.Size = 0.66f, .Wrap = false});
    count.SetBox({0.8f, 0.8f});
    count.SetSortingOrder(BoardOrder::PropText);

    // Beside the bomb and not under it, so that it keeps its size whatever the bomb does.
    Node& explosion = BuildExplosion(anchor).GetNode();
    // Off from the start; Blast switches it on and, after the explosion time, off again.
    explosion.SetActive(false);
    return bomb.Add<BombProp>(SharedConfig<BombPropConfig>("BombProp"), shell, count, explosion);
}

} // namespace

Arrow& BuildFlatBody(Node& parent) {
    return Instantiate<Arrow>(parent, "FlatBody", [](Node& node, Arrow& body) {
        Node& head = node.AddChild("Head");
        // The picture hangs below the head node, so it keeps its lying pose and half turn relative
        // to the head, however the head is turned.
        SpriteRenderer& sprite = AddSprite(AddLying(head, "Picture", 180), {}, 1, BoardOrder::ArrowHead);
        body.SetViews(AddFlatLine(node, "Line", BodyWidth, BoardOrder::ArrowBody), AddGuideLine(node), head,
                      head.Add<ArrowHeadSimple>(sprite));
    });
}

Arrow& BuildPipeBody(Node& parent) {
    return Instantiate<Arrow>(parent, "PipeBody", [](Node& node, Arrow& body) {
        Node& head = node.AddChild("Head");
        // Here the mesh is on the head node itself, with no lying child, and it shares the pipe's
        // sorting order.
        auto& mesh = head.Add<MeshRenderer>();
        mesh.SetSortingOrder(BoardOrder::ArrowPipe);
        body.SetViews(AddPipe(node), AddGuideLine(node), head, head.Add<ArrowHead3D>(mesh));
    });
}

BaseArrow& BuildSimpleArrow(Node& parent) {
    return BuildKind<SimpleArrow>(parent, "SimpleArrow", SoundType::Move, SoundType::WrongMove,
                                  [](Node&, SimpleArrow&) {});
}

BaseArrow& BuildTwinArrow(Node& parent) {
    const auto addDashes = [](Node& node, TwinArrow& arrow) {
        // One dash for each body, as TwinArrow::GetProps looks them up by arrow index and throws
        // where there is none.
        for (int body = 0; body < TwinArrow::TotalArrows; ++body) {
            Node& picture = AddLying(node.AddChild("DashAnchor"), "Dash");
            AddSprite(picture, "arrows/dash", DashSize, BoardOrder::Prop);
            auto& dash = picture.Add<DashProp>();
            dash.Initialize(PropsConfig());
            arrow.AddDashProp(dash);
        }
    };
    return BuildKind<TwinArrow>(parent, "TwinArrow", SoundType::Move, SoundType::WrongMove, addDashes);
}

BaseArrow& BuildBidirectionalArrow(Node& parent) {
    const auto addKnob = [](Node& node, BidirectionalArrow& arrow) {
        Node& picture = AddLying(node.AddChild("KnobAnchor"), "Knob");
        auto& knob = picture.Add<KnobProp>();
        knob.SetSpriteRenderer(AddSprite(picture, "arrows/knob", KnobSize, BoardOrder::Prop));
        // The knob is handed over together with the placement config, and is not initialized here
        // as the dashes are.
        arrow.SetKnobProp(knob, PropsConfig());
    };
    return BuildKind<BidirectionalArrow>(parent, "BidirectionalArrow", SoundType::BidirectionalMove,
                                         SoundType::BidirectionalWrongMove, addKnob);
}

BaseArrow& BuildBombArrow(Node& parent) {
    const auto addBomb = [](Node& node, BombArrow& arrow) { arrow.SetBombProp(AddBomb(node), PropsConfig()); };
    return BuildKind<BombArrow>(parent, "BombArrow", SoundType::BombMove, SoundType::BombWrongMove, addBomb);
}

BaseArrow& BuildGoldenArrow(Node& parent) {
    const auto addEffects = [](Node& node, GoldenArrow& arrow) {
        ParticleSystem& trail = BuildGoldenTrail(node);
        arrow.SetEffects(trail.GetNode(), trail, GoldenArrowCoinAnimation::Create(node));
    };
    return BuildKind<GoldenArrow>(parent, "GoldenArrow", SoundType::GoldenMove, SoundType::GoldenWrongMove, addEffects);
}

} // namespace puzzle
