/*
 * Builds the shared effects of the board from nodes, sprites and particle layers. The Add
 * functions attach a piece to a parent that the caller chooses and return its main component,
 * leaving the caller to move, play and remove it. Burst does all of that itself: it hangs a new
 * burst under the stage, plays it and destroys it when it stops. Fixed sorting orders keep
 * particles above pictures.
 */
#include "Velkit/Particles/BoardEffects.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/GameCamera/GameCameras.h"
#include "engine/render/Camera.h"

namespace velkit {
namespace {

constexpr auto StageName = "BoardEffects";
constexpr int PictureOrder = 10;
constexpr int ParticleOrder = 20;
/// Longer than any flight.
constexpr float CometLifetime = 60;

// The order is relative to the other particle layers: 1 becomes 21, over the layers at 20 and the
// pictures at 10.
ParticleSystem& AddLayer(Node& node, ParticleEffect effect, int order = 0) {
    auto& system = node.Add<ParticleSystem>(std::move(effect));
    system.SetSortingOrder(ParticleOrder + order);
    return system;
}

} // namespace

Node& BoardEffects::Stage() {
    const Camera* camera = Systems().CameraSystem().Camera();
    Node* scene = camera ? &camera->GetNode() : &Node::Root();
    // Climbs until the node sits directly under the topmost one. From Root > Game > Rig > Camera
    // it goes to Rig, then to Game, and stops there, since Root has no parent. With no camera the
    // search starts and ends at the root.
    while (scene->Parent() && scene->Parent()->Parent()) {
        scene = scene->Parent();
    }
    // Found by name, so repeated calls share one stage for as long as it is there.
    if (Node* stage = scene->Find(StageName)) {
        return *stage;
    }
    Node& stage = scene->AddChild(StageName);
    stage.SetLayer(BoardOverlayLayer);
    return stage;
}

// The size is the width, and the height follows the sprite's proportions: a 200 by 100 sprite at
// size 2 becomes 2 by 1. The sprite's width must not be 0. The tilt sits on a plane node of its
// own, so the picture's node can be moved and turned within the plane.
SpriteRenderer& BoardEffects::AddPicture(Node& parent, Sprite sprite, float size, Vec2 pivot) {
    Node& plane = parent.AddChild("Plane");
    plane.SetLocalEuler({90, 0, 0});
    auto& picture = plane.AddChild("Picture").Add<SpriteRenderer>(sprite, sprite.Size() * (size / sprite.Size().x));
    picture.SetPivot(pivot);
    picture.SetSortingOrder(PictureOrder);
    return picture;
}

ParticleSystem& BoardEffects::AddComet(Node& parent, Palette colors) {
    Node& node = parent.AddChild("Comet");
    // Stays off until the caller activates it, which gives time to place it at the start of its
    // flight first.
    node.SetActive(false);
    // The tail and the head are each a single particle that follows the node. Their lifetime has
    // to outlast the flight, or the comet would go out on the way.
    auto& tail = AddLayer(node, {.Picture = "particles/glow",
                                 .Duration = 0,
                                 .Burst = 1,
                                 .Lifetime = CometLifetime,
                                 .Size = 4,
                                 .Colors = {colors.Main},
                                 .FollowNode = true,
                                 .Trail = {.Seconds = 0.24f}});
    AddLayer(node.AddChild("Sparks"), {.Picture = "particles/spark",
                                       .Looping = true,
                                       .PerSecond = 50,
                                       .StartRadius = {0, 0.7f},
                                       .Lifetime = {0.25f, 0.45f},
                                       .Speed = {0.5f, 2.5f},
                                       .Size = {0.6f, 1.3f},
                                       .Colors = {colors.Main, colors.Light},
                                       .SizeOverLife = {1, 0}});
    AddLayer(node.AddChild("Head"),
             {.Picture = "particles/star",
              .Duration = 0,
              .Burst = 1,
              .Lifetime = CometLifetime,
              .Size = 2.6f,
              .Colors = {colors.Light},
              .FollowNode = true,
              .Spin = 540},
             1);
    return tail;
}

ParticleSystem& BoardEffects::AddBurst(Node& parent, Palette colors) {
    Node& node = parent.AddChild("Burst");
    auto& sparks = AddLayer(node, {.Picture = "particles/spark",
                                   .PlayOnEnable = false,
                                   .Duration = 0,
                                   .Burst = 10,
                                   .StartRadius = 0.3f,
                                   .Lifetime = {0.3f, 0.5f},
                                   .Speed = {5, 10},
                                   .Size = {0.6f, 1.1f},
                                   .Colors = {colors.Main, colors.Light},
                                   .Drag = 5,
                                   .SizeOverLife = {1, 1, 0}});
    // Grows from 0.2 to the full 3.2 units, so from 0.64 across, while it fades.
    AddLayer(node.AddChild("Ring"), {.Picture = "particles/ring",
                                     .PlayOnEnable = false,
                                     .Duration = 0,
                                     .Burst = 1,
                                     .Lifetime = 0.3f,
                                     .Size = 3.2f,
                                     .Colors = {colors.Main},
                                     .SizeOverLife = {0.2f, 0.8f, 1},
                                     .ColorOverLife = Gradient::FadeOut()});
    return sparks;
}

// Each call builds its own nodes, so bursts that overlap do not disturb one another.
void BoardEffects::Burst(Vec3 position, float scale, Palette colors) {
    ParticleSystem& burst = AddBurst(Stage(), colors);
    Node& node = burst.GetNode();
    node.SetPosition(position);
    node.SetLocalScale(scale);
    // The node owns the subscription, so the handler cannot outlive the node it refers to.
    burst.Stopped.Subscribe(node, [&node] { node.Destroy(); });
    burst.Play();
}

} // namespace velkit
