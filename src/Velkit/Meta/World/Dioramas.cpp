/*
 * Builds the small low-poly worlds that a meta shows at home, and hands each out as a template
 * that makes its node tree on demand. Small helpers make painted boxes, posts, cones, balls and
 * roofs; one function per object joins them into an ObjectArt; the Dioramas table places those
 * objects on a ground disc. DioramaTemplate checks a config against that table first, and its
 * template then makes the root, the turntable and the ground, and adds the objects in table order.
 * That order is the contract with the config, since object i costs Costs[i].
 */
#include "Velkit/Meta/World/Dioramas.h"

#include "Velkit/Meta/World/MetaObjectAnimation.h"
#include "Velkit/Meta/World/MetaWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

#include <numbers>

namespace velkit {
namespace {

// The dioramas are modelled in units of about a metre, and shown this many canvas units to the metre.
constexpr float CanvasUnitsPerMetre = 150;
/// Seen from a little above.
constexpr float TiltDegrees = -28;
// In canvas units and not in metres: it goes into the root's position, which the root's own scale
// doesn't touch.
constexpr float WorldHeight = 60;
// Sides for the wide round parts, such as the well and the lighthouse, where Post and Cap take 7
// if nothing else is given.
constexpr int Facets = 9;

namespace palette {
// The colours are shared across objects and worlds, so a change to one shows in several places.
// LeafDark, for example, paints the round tree, the flower stems, the reeds, the palm leaves and a
// present.
constexpr Color Grass = Color::Hex(0x6FD36B);
constexpr Color GrassDark = Color::Hex(0x3FAE55);
constexpr Color Leaf = Color::Hex(0x4FD675);
constexpr Color LeafDark = Color::Hex(0x22B357);
constexpr Color Pine = Color::Hex(0x1E9D63);
constexpr Color Soil = Color::Hex(0xB9875A);
constexpr Color Wood = Color::Hex(0xC98B55);
constexpr Color WoodDark = Color::Hex(0x8F5A33);
constexpr Color Cream = Color::Hex(0xFFF4DC);
constexpr Color White = Color::Hex(0xFFFFFF);
constexpr Color Snow = Color::Hex(0xF4F8FF);
constexpr Color Ice = Color::Hex(0xC9E4FF);
constexpr Color Stone = Color::Hex(0xC9CFEA);
constexpr Color StoneDark = Color::Hex(0x8E97C4);
constexpr Color Red = Color::Hex(0xF5455C);
constexpr Color Pink = Color::Hex(0xFF7A85);
constexpr Color Amber = Color::Hex(0xFFCB45);
constexpr Color Orange = Color::Hex(0xFFA91F);
constexpr Color Blue = Color::Hex(0x5B9BFF);
constexpr Color BlueDark = Color::Hex(0x3A6FF7);
constexpr Color Water = Color::Hex(0x6FB8FF);
constexpr Color Purple = Color::Hex(0x8A55F7);
constexpr Color Sand = Color::Hex(0xFFE2A0);
constexpr Color SandDark = Color::Hex(0xF2C46D);
constexpr Color Ink = Color::Hex(0x232A4D);
} // namespace palette

// Gives the whole mesh one colour, so a part has to be painted before it joins a body of several
// colours.
Mesh Painted(Mesh mesh, Color color) {
    mesh.Paint(color);
    return mesh;
}

/// A box standing on the ground at `at`.
Mesh Block(Vec3 size, Color color, Vec3 at = {}, float bevel = 0.04f) {
    // The shape is made around its own centre, so raising it by half its height puts its underside
    // at `at`. A box 1.0 high at y 0.16 fills 0.16 to 1.16.
    return Painted(shapes::Box(size, bevel), color).Move(at + Vec3(0, size.y / 2, 0));
}

// A cylinder with its underside at `at`, like Block.
Mesh Post(float radius, float height, Color color, Vec3 at = {}, int sides = 7) {
    return Painted(shapes::Cylinder(radius, height, sides), color).Move(at + Vec3(0, height / 2, 0));
}

// A cone with its base at `at` and its tip `height` above it.
Mesh Cap(float radius, float height, Color color, Vec3 at = {}, int sides = 7) {
    return Painted(shapes::Cone(radius, height, sides), color).Move(at + Vec3(0, height / 2, 0));
}

// Unlike the other helpers, this takes `at` as the centre. A ball at y 0 is half sunk in the
// ground, and one that should rest on something needs its radius added.
Mesh Ball(float radius, Color color, Vec3 at = {}, int sides = 8) {
    return Painted(shapes::Sphere(radius, sides), color).Move(at);
}

/// A gable roof along x, its eaves at `at` and its ridge `height` above them.
Mesh Roof(float length, float width, float height, Color color, Vec3 at) {
    const Vec2 outline[] = {{-width / 2, 0}, {0, height}, {width / 2, 0}};
    // The triangle is drawn in x-z and raised along y: turn y to x and z to y, so that it stands across the ridge.
    Mesh roof = shapes::Extrusion(outline, length, 0.03f);
    // A turn of -120 degrees about the (1, 1, 1) diagonal only swaps the axes: y goes to x, z to y
    // and x to z. So `length` runs along x, `height` goes up and `width` lies along z.
    roof.Rotate(AngleAxis(-120, glm::normalize(Vec3(1, 1, 1))));
    // The move below reads the extent, which has to be that of the turned roof. It centres the
    // roof in x and z and brings its lowest point to y 0, so that `at` is the middle of the eaves.
    roof.RecalculateBounds();
    const Vec3 centre = roof.Extent.Center();
    roof.Move({-centre.x, -roof.Extent.Min.y, -centre.z});
    return Painted(std::move(roof), color).Move(at);
}

/// What one object is made of, standing on its own origin.
struct ObjectArt {
    // In metres, with the ground at y 0 and the front facing +z. AddObject turns it towards the
    // camera.
    Mesh Body;
    /// Turns about z while the object stands built.
    std::optional<Mesh> Spinner;
    // The hub in the body's space. The spinner itself is modelled around its own origin, so that
    // it turns in place.
    Vec3 SpinnerAt{0, 0, 0};
    // Used to place the speech bubble above the object, so it should take in whatever stands or
    // turns highest.
    float Height = 1;
    // Zero means no shadow, as for the pond and the boat.
    float ShadowRadius = 0.8f;
};

using ArtMaker = ObjectArt (*)();

// The meadow

ObjectArt Cottage() {
    // Parts overlap a little, so that no gap shows between them. The walls end at 0.16 + 1.0 =
    // 1.16 and the roof begins at 1.14. The door and windows are centred on the front wall at z
    // 0.6, half of the 1.2 depth, so half their thickness stands out.
    Mesh body = Block({1.7f, 0.16f, 1.4f}, palette::StoneDark);
    body.Add(Block({1.5f, 1.0f, 1.2f}, palette::Cream, {0, 0.16f, 0}));
    body.Add(Roof(1.8f, 1.55f, 0.85f, palette::Red, {0, 1.14f, 0}));
    body.Add(Block({0.36f, 0.6f, 0.08f}, palette::WoodDark, {0, 0.16f, 0.6f}));
    body.Add(Block({0.32f, 0.3f, 0.06f}, palette::Blue, {-0.48f, 0.55f, 0.6f}));
    body.Add(Block({0.32f, 0.3f, 0.06f}, palette::Blue, {0.48f, 0.55f, 0.6f}));
    body.Add(Block({0.24f, 0.6f, 0.24f}, palette::StoneDark, {0.45f, 1.4f, -0.25f}));
    return {.Body = std::move(body), .Height = 2.1f, .ShadowRadius = 1.1f};
}

ObjectArt RoundTree() {
    Mesh body = Post(0.14f, 0.8f, palette::Wood);
    body.Add(Ball(0.6f, palette::Leaf, {0, 1.15f, 0}, 7));
    body.Add(Ball(0.42f, palette::LeafDark, {0.3f, 0.85f, 0.2f}, 6));
    return {.Body = std::move(body), .Height = 1.8f, .ShadowRadius = 0.6f};
}

ObjectArt Well() {
    Mesh body = Post(0.55f, 0.5f, palette::Stone, {}, Facets);
    // The water is narrower than the stone and 0.02 higher, which leaves a stone rim and keeps the
    // two tops from lying in one plane.
    body.Add(Post(0.42f, 0.52f, palette::BlueDark, {}, Facets));
    body.Add(Block({0.1f, 1.0f, 0.1f}, palette::Wood, {-0.5f, 0.4f, 0}));
    body.Add(Block({0.1f, 1.0f, 0.1f}, palette::Wood, {0.5f, 0.4f, 0}));
    body.Add(Roof(1.3f, 0.9f, 0.45f, palette::Orange, {0, 1.35f, 0}));
    body.Add(Block({0.22f, 0.22f, 0.22f}, palette::WoodDark, {0, 0.9f, 0}));
    return {.Body = std::move(body), .Height = 1.9f, .ShadowRadius = 0.7f};
}

ObjectArt Windmill() {
    const Vec2 profile[] = {{0.62f, 0}, {0.5f, 1.5f}, {0.38f, 2.1f}};
    Mesh body = Painted(shapes::Lathe(profile, 8), palette::White);
    body.Add(Cap(0.5f, 0.6f, palette::Blue, {0, 2.1f, 0}, 8));
    body.Add(Block({0.3f, 0.5f, 0.1f}, palette::WoodDark, {0, 0, 0.55f}));
    // The hub is lowered by half its height to centre it on the origin, the point that the sails
    // turn about.
    Mesh sails = Block({0.18f, 0.18f, 0.18f}, palette::WoodDark, {0, -0.09f, 0});
    for (const float angle : {0.0f, 90.0f}) {
        // Each beam is 2.3 long and lowered by 1.15, so it is centred on the hub, and two of them
        // at right angles make four arms.
        sails.Add(Block({0.16f, 2.3f, 0.05f}, palette::Wood, {0, -1.15f, 0}).Rotate(FromEuler({0, 0, angle})));
    }
    // Each cloth starts 0.25 out from the hub and beside its beam. Turning it about the origin
    // carries it on to the next arm, so four turns are needed where two did for the beams.
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        sails.Add(Block({0.3f, 0.85f, 0.03f}, palette::Cream, {0.2f, 0.25f, 0.03f}).Rotate(FromEuler({0, 0, angle})));
    }
    // The sails set the height here: the hub at 1.85 plus an arm of 1.15 reaches 3.0, above the
    // tip of the cap at 2.7.
    return {.Body = std::move(body),
            .Spinner = std::move(sails),
            .SpinnerAt = {0, 1.85f, 0.5f},
            .Height = 3.1f,
            .ShadowRadius = 0.8f};
}

ObjectArt FlowerFence() {
    Mesh body;
    for (int i = 0; i < 4; ++i) {
        body.Add(Block({0.1f, 0.5f, 0.1f}, palette::Wood, {-0.9f + 0.6f * static_cast<float>(i), 0, 0}));
    }
    body.Add(Block({2.0f, 0.08f, 0.06f}, palette::Cream, {0, 0.3f, 0}));
    const Color petals[] = {palette::Pink, palette::Amber, palette::Purple, palette::Pink, palette::Amber};
    // One flower for each entry in `petals`, so the two counts must change together. The flowers
    // stand 0.4 apart, at z 0.3 and 0.42 by turns.
    for (int i = 0; i < 5; ++i) {
        const Vec3 at{-0.8f + 0.4f * static_cast<float>(i), 0, 0.3f + 0.12f * static_cast<float>(i % 2)};
        body.Add(Post(0.03f, 0.35f, palette::LeafDark, at, 4));
        body.Add(Ball(0.11f, petals[i], at + Vec3(0, 0.38f, 0), 5));
    }
    return {.Body = std::move(body), .Height = 0.9f, .ShadowRadius = 0.9f};
}

ObjectArt DuckPond() {
    Mesh body = Post(0.95f, 0.06f, palette::Stone, {}, Facets);
    body.Add(Post(0.82f, 0.08f, palette::Water, {}, Facets));
    body.Add(Ball(0.2f, palette::White, {0.15f, 0.18f, 0}, 7));
    body.Add(Ball(0.12f, palette::White, {0.3f, 0.36f, 0}, 6));
    body.Add(Cap(0.06f, 0.14f, palette::Orange, {0.42f, 0.34f, 0}, 5).Rotate(FromEuler({0, 0, 0})));
    body.Add(Post(0.05f, 0.4f, palette::LeafDark, {-0.6f, 0, -0.3f}, 4));
    body.Add(Post(0.05f, 0.5f, palette::LeafDark, {-0.5f, 0, -0.45f}, 4));
    return {.Body = std::move(body), .Height = 0.8f, .ShadowRadius = 0};
}

// The beach

ObjectArt PalmTree() {
    Mesh body;
    // The trunk leans further with each piece, since x grows with the square of i: 0, 0.015, 0.06,
    // 0.135 and 0.24. The pieces end at 5 * 0.45 = 2.25, where the crown sits, and its x of 0.4
    // roughly carries the curve on.
    for (int i = 0; i < 5; ++i) {
        const float y = 0.45f * static_cast<float>(i);
        body.Add(Post(0.16f - 0.015f * static_cast<float>(i), 0.45f, i % 2 ? palette::Wood : palette::WoodDark,
                      {0.06f * static_cast<float>(i * i) / 4, y, 0}, 6));
    }
    const Vec3 crown{0.4f, 2.25f, 0};
    for (int i = 0; i < 6; ++i) {
        const float angle = 60.0f * static_cast<float>(i);
        // The inner end of the leaf lies at the origin, so the order of the turns matters: first
        // the tip droops by 22 degrees, then the leaf swings round to its own direction, and only
        // then does it move up to the crown.
        Mesh leaf = Block({1.0f, 0.06f, 0.3f}, i % 2 ? palette::Leaf : palette::LeafDark, {0.5f, 0, 0});
        body.Add(leaf.Rotate(FromEuler({0, 0, -22})).Rotate(FromEuler({0, angle, 0})).Move(crown));
    }
    body.Add(Ball(0.12f, palette::WoodDark, crown + Vec3(0.1f, -0.12f, 0.1f), 5));
    return {.Body = std::move(body), .Height = 2.6f, .ShadowRadius = 0.7f};
}

ObjectArt BeachHut() {
    Mesh body = Block({1.4f, 0.2f, 1.2f}, palette::Wood);
    // Five boards of 0.24, centred from -0.48 to 0.48, make a striped wall 1.2 wide. The small
    // bevel keeps the grooves between them thin.
    for (int i = 0; i < 5; ++i) {
        body.Add(Block({0.24f, 0.95f, 1.0f}, i % 2 ? palette::White : palette::Blue,
                       {-0.48f + 0.24f * static_cast<float>(i), 0.2f, 0}, 0.01f));
    }
    body.Add(Roof(1.5f, 1.35f, 0.6f, palette::Red, {0, 1.15f, 0}));
    body.Add(Block({0.36f, 0.6f, 0.06f}, palette::WoodDark, {0, 0.2f, 0.5f}));
    return {.Body = std::move(body), .Height = 1.9f, .ShadowRadius = 1.0f};
}

ObjectArt Parasol() {
    Mesh body = Post(0.04f, 1.3f, palette::White, {}, 5);
    const Vec2 profile[] = {{0.95f, 0}, {0.7f, 0.18f}, {0.02f, 0.42f}};
    body.Add(Painted(shapes::Lathe(profile, 8), palette::Pink).Move({0, 1.1f, 0}));
    body.Add(Block({0.5f, 0.08f, 1.1f}, palette::Amber, {0.55f, 0.1f, 0.1f}));
    body.Add(Block({0.5f, 0.1f, 0.3f}, palette::White, {0.55f, 0.14f, -0.35f}));
    return {.Body = std::move(body), .Height = 1.7f, .ShadowRadius = 0.9f};
}

ObjectArt Lighthouse() {
    Mesh body = Post(0.7f, 0.3f, palette::Stone, {}, Facets);
    // The top radius of each band is the bottom radius of the next, so the tower tapers without
    // steps from 0.5 to 0.3. Four bands of 0.55 on the base of 0.3 end at 2.5, where the gallery
    // begins.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.3f + 0.55f * static_cast<float>(i);
        const float bottom = 0.5f - 0.05f * static_cast<float>(i);
        const Vec2 band[] = {{bottom, 0}, {bottom - 0.05f, 0.55f}};
        body.Add(Painted(shapes::Lathe(band, Facets), i % 2 ? palette::White : palette::Red).Move({0, y, 0}));
    }
    body.Add(Post(0.42f, 0.08f, palette::Ink, {0, 2.5f, 0}, Facets));
    body.Add(Post(0.28f, 0.4f, palette::Amber, {0, 2.58f, 0}, 6));
    body.Add(Cap(0.38f, 0.4f, palette::Red, {0, 2.98f, 0}, Facets));
    return {.Body = std::move(body), .Height = 3.5f, .ShadowRadius = 0.7f};
}

ObjectArt SailBoat() {
    const Vec2 outline[] = {{-0.9f, 0}, {-0.6f, 0.35f}, {0.7f, 0.35f}, {1.0f, 0}, {0.7f, -0.35f}, {-0.6f, -0.35f}};
    Mesh body = Painted(shapes::Extrusion(shapes::RoundCorners(outline, 0.1f, 2), 0.35f, 0.04f), palette::Blue);
    body.Add(Post(0.04f, 1.5f, palette::WoodDark, {0, 0.3f, 0}, 5));
    const Vec2 sail[] = {{0, 0}, {0.75f, 0}, {0, 1.2f}};
    Mesh cloth = shapes::Extrusion(sail, 0.04f);
    // The sail is outlined in x-z, and -90 degrees about x turns its z upwards. Its straight edge
    // then stands beside the mast.
    body.Add(Painted(std::move(cloth.Rotate(FromEuler({-90, 0, 0}))), palette::White).Move({0.05f, 0.5f, 0.02f}));
    return {.Body = std::move(body), .Height = 2.0f, .ShadowRadius = 0};
}

ObjectArt SandCastle() {
    Mesh body = Block({1.2f, 0.45f, 1.0f}, palette::SandDark, {}, 0.06f);
    for (const float x : {-0.55f, 0.55f}) {
        for (const float z : {-0.42f, 0.42f}) {
            body.Add(Post(0.2f, 0.75f, palette::Sand, {x, 0, z}, 7));
            body.Add(Cap(0.24f, 0.3f, palette::SandDark, {x, 0.75f, z}, 7));
        }
    }
    body.Add(Post(0.02f, 0.5f, palette::WoodDark, {0, 0.45f, 0}, 4));
    body.Add(Block({0.3f, 0.18f, 0.02f}, palette::Red, {0.15f, 0.77f, 0}, 0.01f));
    return {.Body = std::move(body), .Height = 1.3f, .ShadowRadius = 0.8f};
}

// Winter

ObjectArt SnowPine() {
    Mesh body = Post(0.13f, 0.4f, palette::WoodDark);
    // Three tiers, each 0.45 higher and 0.18 narrower than the one below. At 0.42 up a tier its
    // cone has shrunk to 0.44 of its radius, so snow of 0.55 juts out around it, and its tip at
    // 0.78 covers the green one at 0.75.
    for (int i = 0; i < 3; ++i) {
        const float y = 0.3f + 0.45f * static_cast<float>(i);
        const float radius = 0.75f - 0.18f * static_cast<float>(i);
        body.Add(Cap(radius, 0.75f, palette::Pine, {0, y, 0}, 7));
        body.Add(Cap(radius * 0.55f, 0.36f, palette::Snow, {0, y + 0.42f, 0}, 7));
    }
    body.Add(Ball(0.1f, palette::Amber, {0, 1.95f, 0}, 5));
    return {.Body = std::move(body), .Height = 2.1f, .ShadowRadius = 0.7f};
}

ObjectArt Snowman() {
    Mesh body = Ball(0.5f, palette::Snow, {0, 0.45f, 0});
    body.Add(Ball(0.36f, palette::Snow, {0, 1.1f, 0}));
    body.Add(Ball(0.26f, palette::Snow, {0, 1.58f, 0}));
    // The nose is made at the origin, because the turn is about the origin: 90 degrees about x
    // points the cone to +z, and the move then sets it on the face.
    body.Add(Cap(0.06f, 0.3f, palette::Orange, {0, 0, 0}, 5).Rotate(FromEuler({90, 0, 0})).Move({0, 1.58f, 0.28f}));
    body.Add(Post(0.3f, 0.05f, palette::Ink, {0, 1.78f, 0}, 8));
    body.Add(Post(0.2f, 0.3f, palette::Ink, {0, 1.8f, 0}, 8));
    body.Add(Post(0.37f, 0.1f, palette::Red, {0, 1.33f, 0}, 8));
    return {.Body = std::move(body), .Height = 2.2f, .ShadowRadius = 0.6f};
}

ObjectArt Igloo() {
    const Vec2 dome[] = {{0.95f, 0}, {0.9f, 0.35f}, {0.7f, 0.7f}, {0.38f, 0.92f}, {0.01f, 1.0f}};
    Mesh body = Painted(shapes::Lathe(dome, 10), palette::Ice);
    body.Add(Block({0.6f, 0.55f, 0.6f}, palette::Snow, {0, 0, 0.75f}, 0.12f));
    body.Add(Block({0.34f, 0.38f, 0.05f}, palette::BlueDark, {0, 0, 1.06f}, 0.02f));
    return {.Body = std::move(body), .Height = 1.4f, .ShadowRadius = 1.0f};
}

ObjectArt Presents() {
    Mesh body;
    const struct {
        Vec3 At;
        float Size;
        Color Box;
        Color Ribbon;
    } boxes[] = {{{0, 0, 0}, 0.7f, palette::Red, palette::Amber},
                 {{0.62f, 0, 0.2f}, 0.5f, palette::LeafDark, palette::Red},
                 {{0.1f, 0.7f, 0}, 0.42f, palette::Blue, palette::White}};
    // Each ribbon is a slab 0.02 larger than its box and lowered by 0.01, so it shows 0.01 beyond
    // the faces it wraps. The third box stands at y 0.7, the height of the first.
    for (const auto& box : boxes) {
        body.Add(Block(Vec3(box.Size), box.Box, box.At, 0.03f));
        body.Add(Block({box.Size + 0.02f, box.Size + 0.02f, 0.1f}, box.Ribbon, box.At + Vec3(0, -0.01f, 0), 0.01f));
        body.Add(Block({0.1f, box.Size + 0.02f, box.Size + 0.02f}, box.Ribbon, box.At + Vec3(0, -0.01f, 0), 0.01f));
    }
    return {.Body = std::move(body), .Height = 1.4f, .ShadowRadius = 0.8f};
}

ObjectArt Sled() {
    Mesh body = Block({0.06f, 0.06f, 1.5f}, palette::Red, {-0.35f, 0, 0});
    body.Add(Block({0.06f, 0.06f, 1.5f}, palette::Red, {0.35f, 0, 0}));
    for (const float z : {-0.45f, 0.45f}) {
        body.Add(Block({0.06f, 0.25f, 0.06f}, palette::Red, {-0.35f, 0.05f, z}));
        body.Add(Block({0.06f, 0.25f, 0.06f}, palette::Red, {0.35f, 0.05f, z}));
    }
    body.Add(Block({0.9f, 0.08f, 1.3f}, palette::Wood, {0, 0.3f, 0}));
    body.Add(Block({0.6f, 0.4f, 0.5f}, palette::Purple, {0, 0.38f, -0.2f}, 0.08f));
    return {.Body = std::move(body), .Height = 1.1f, .ShadowRadius = 0.8f};
}

ObjectArt Lantern() {
    Mesh body = Post(0.07f, 1.6f, palette::Ink, {}, 6);
    body.Add(Block({0.34f, 0.42f, 0.34f}, palette::Amber, {0, 1.6f, 0}, 0.04f));
    body.Add(Cap(0.3f, 0.25f, palette::Ink, {0, 2.02f, 0}, 4));
    body.Add(Post(0.25f, 0.08f, palette::Snow, {0, 2.0f, 0}, 6));
    return {.Body = std::move(body), .Height = 2.5f, .ShadowRadius = 0.3f};
}

/// One object's place on the ground.
struct Placing {
    // `Name` becomes the name of the object's node. `At` holds x and z on the ground in metres,
    // `Yaw` is in degrees, and `Alignment` is passed on to the object's animation.
    std::string_view Name;
    ArtMaker Art;
    Vec2 At;
    float Yaw = 0;
    int Alignment = 0;
};

// `Id` is what the config's MetaWorldId has to match. The order of `Objects` is the order of the
// prices.
struct Diorama {
    std::string_view Id;
    Color Ground;
    Color GroundSide;
    Color Rim;
    std::vector<Placing> Objects;
};

const std::vector<Diorama>& Dioramas() {
    // Built once, on the first call, and constant from then on. The templates keep pointers to its
    // entries, so it must not become a table that is rebuilt or grows.
    static const std::vector<Diorama> dioramas{
        {"meadow",
         palette::Grass,
         palette::Soil,
         palette::GrassDark,
         {{"Cottage", Cottage, {-0.4f, -0.6f}, 10},
          {"Tree", RoundTree, {2.2f, 0.9f}, 0, 1},
          {"Well", Well, {1.9f, -1.6f}, -20, 2},
          {"Windmill", Windmill, {-2.3f, 1.1f}, 15, 1},
          {"Fence", FlowerFence, {0.6f, -2.9f}, -8, 0},
          {"Pond", DuckPond, {-2.0f, -2.4f}, 0, 2}}},
        {"beach",
         palette::Sand,
         palette::SandDark,
         palette::Water,
         {{"Palm", PalmTree, {-2.0f, 0.3f}, 20, 1},
          {"Hut", BeachHut, {0.6f, -0.5f}, -10},
          {"Parasol", Parasol, {2.3f, 1.3f}, 0, 2},
          {"Lighthouse", Lighthouse, {-1.0f, 2.2f}, 0, 1},
          {"Boat", SailBoat, {-2.3f, -2.3f}, 30, 2},
          {"SandCastle", SandCastle, {2.1f, -1.9f}, -15, 2}}},
        {"winter",
         palette::Snow,
         palette::Ice,
         palette::Stone,
         {{"Igloo", Igloo, {0.2f, -0.5f}, -10},
          {"Pine", SnowPine, {-2.2f, 0.9f}, 0, 1},
          {"Snowman", Snowman, {2.1f, 0.6f}, -20, 2},
          {"Presents", Presents, {-1.6f, -2.1f}, 15, 1},
          {"Sled", Sled, {1.8f, -2.0f}, 40, 2},
          {"Lantern", Lantern, {0.4f, 2.3f}, 0, 0},
          {"SmallPine", SnowPine, {2.6f, 2.2f}, 30, 2}}},
    };
    return dioramas;
}

// In metres. An object placed further than this from the middle would stand over the edge; the
// furthest, SmallPine, is about 3.4 out.
constexpr float GroundRadius = 3.9f;
constexpr float GroundHeight = 0.5f;

Mesh GroundMesh(const Diorama& diorama) {
    // The disc hangs below y 0, so that its top is the plane that objects stand on.
    Mesh ground = Post(GroundRadius, GroundHeight, diorama.Ground, {0, -GroundHeight, 0}, 12);
    ground.Add(Post(GroundRadius * 0.97f, 0.7f, diorama.GroundSide, {0, -GroundHeight - 0.7f, 0}, 12));
    // The cone is turned over to taper downwards. It is made from -1.2 up to -0.1, the half turn
    // about x puts its base at 1.2 and its tip at 0.1, and the move by -2.4 brings the base to
    // -1.2, under the soil, and the tip to -2.3.
    ground.Add(Cap(GroundRadius * 0.9f, 1.1f, diorama.GroundSide, {0, -GroundHeight - 0.7f, 0}, 12)
                   .Rotate(FromEuler({180, 0, 0}))
                   .Move({0, -2 * GroundHeight - 1.4f, 0}));
    // A ring at the edge and a few stones and tufts, so that the ground reads as a place.
    ground.Add(Post(GroundRadius + 0.08f, 0.12f, diorama.Rim, {0, -0.13f, 0}, 12));
    // Seven balls spread evenly on a circle of 3.3, with radii of 0.14, 0.18 and 0.22 in turn.
    // Their centres lie at y 0, so only the upper halves show.
    for (int i = 0; i < 7; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 7 + 0.4f;
        const Vec3 at{std::cos(angle) * 3.3f, 0, std::sin(angle) * 3.3f};
        ground.Add(Ball(0.14f + 0.04f * static_cast<float>(i % 3), diorama.Rim, at, 5));
    }
    return ground;
}

// Takes the mesh over and freezes it as shared and constant, so it has to be complete by now. The
// bounds are worked out here, once the parts have been joined and moved.
Node& AddMesh(Node& parent, std::string name, Mesh mesh, bool isLit = true) {
    mesh.RecalculateBounds();
    Node& node = parent.AddChild(std::move(name));
    node.Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)),
                           Material{.Lit = isLit, .Gloss = isLit ? 0.25f : 0});
    return node;
}

// Makes the nodes of one object and registers it in the world. The yaw sits on Shape, below Body,
// so that the animation can be given a Body without any turn of its own. The shadow and the bubble
// points hang from the root and don't follow Body.
void AddObject(Node& table, const Diorama& diorama, const Placing& placing, int cost, MetaWorld& world) {
    ObjectArt art = placing.Art();
    Node& root = table.AddChild(std::string(placing.Name));
    root.SetLocalPosition({placing.At.x, 0, placing.At.y});
    Node& body = root.AddChild("Body");
    Node& shape = AddMesh(body, "Shape", std::move(art.Body));
    // The objects are modelled facing +z, and the camera looks at them from -z.
    shape.SetLocalEuler({0, placing.Yaw + 180, 0});
    Ref<Node> spinner;
    if (art.Spinner) {
        // The pivot carries the offset to the hub, which leaves the spinner's own position at
        // zero. Being under Shape, it also follows the yaw. For art without a spinner the
        // reference stays empty.
        Node& pivot = shape.AddChild("SpinnerPivot");
        pivot.SetLocalPosition(art.SpinnerAt);
        spinner = AddMesh(pivot, "Spinner", std::move(*art.Spinner));
    }
    Ref<Node> shadow;
    if (art.ShadowRadius > 0) {
        // Opaque and lit, so that it lies under what stands in front of it.
        const Color shade = Lerp(diorama.Ground, palette::Ink, 0.22f);
        // A disc 0.01 thick, lifted by 0.005 to keep it out of the ground's plane.
        shadow = AddMesh(root, "Shadow", Post(art.ShadowRadius, 0.01f, shade, {0, 0.005f, 0}, 12));
        shadow->SetLocalScale({1.15f, 1, 0.9f});
    }
    Node& bubbleStart = root.AddChild("BubbleStart");
    // The bubble starts 0.15 above the object and ends 0.75 above it: for the cottage, of height
    // 2.1, at 2.25 and 2.85.
    bubbleStart.SetLocalPosition({0, art.Height + 0.15f, 0});
    Node& bubbleEnd = root.AddChild("BubbleEnd");
    bubbleEnd.SetLocalPosition({0, art.Height + 0.75f, 0});

    auto& animation = root.Add<MetaObjectAnimation>();
    animation.Body = body;
    animation.Spinner = spinner;
    animation.SpeechBubbleTransform = bubbleStart;
    animation.SpeechBubbleEndTransform = bubbleEnd;
    animation.Alignment = placing.Alignment;
    // Objects are appended, so their place in the world's list equals their place in the diorama
    // and in the prices.
    MetaObject& object = world.Objects.emplace_back();
    object.RootObject = root;
    object.MetaObjectAnimation = animation;
    object.Cost = cost;
    object.Shadow = shadow;
}

} // namespace

// Throws AssetError for an unknown world, a wrong number of prices or a price below 1. All this
// happens when the template is made, before any node exists.
Template<BaseMetaWorld> DioramaTemplate(const MetaWorldConfig& config) {
    const auto found = std::ranges::find(Dioramas(), config.Data.MetaWorldId, &Diorama::Id);
    if (found == Dioramas().end()) {
        throw AssetError(fmt::format("There is no diorama of the world {}", config.Data.MetaWorldId));
    }
    // The template reads costs[i] for each object of the diorama without a further check, so the
    // counts have to agree here.
    if (found->Objects.size() != config.Costs.size()) {
        throw AssetError(fmt::format("The world {} has {} objects, and {} prices", config.Data.MetaWorldId,
                                     found->Objects.size(), config.Costs.size()));
    }
    // An object for nothing would stand built from the start, and a world of such would take no gems at all.
    if (std::ranges::any_of(config.Costs, [](int cost) { return cost < 1; })) {
        throw AssetError(fmt::format("The world {} has an object without a price", config.Data.MetaWorldId));
    }
    const Diorama* diorama = &*found;
    // Copied, so that the template doesn't depend on the config after this call. The diorama can
    // be held by pointer, as its table is static.
    const std::vector<int> costs = config.Costs;
    return [diorama, costs](Node& parent) -> BaseMetaWorld& {
        Node& root = parent.AddChild(fmt::format("World_{}", diorama->Id));
        root.SetLocalPosition({0, WorldHeight, 0});
        // Scales metres to canvas units for everything below: the ground of radius 3.9 becomes 585
        // units.
        root.SetLocalScale(CanvasUnitsPerMetre);
        root.SetLocalEuler({TiltDegrees, 0, 0});
        // The tilt stays on the root and the objects hang from the turntable, so turning the table
        // about its y axis keeps the angle of view.
        Node& table = root.AddChild("Turntable");
        auto& world = root.Add<MetaWorld>();
        world.Turntable = table;
        world.GroundObject = AddMesh(table, "Ground", GroundMesh(*diorama));
        for (size_t i = 0; i < diorama->Objects.size(); ++i) {
            AddObject(table, *diorama, diorama->Objects[i], costs[i], world);
        }
        return world;
    };
}

} // namespace velkit
