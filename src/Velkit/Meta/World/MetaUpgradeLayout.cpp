/*
 * Builds the nodes of the upgrade screen and registers the builder under Views::MetaUpgradeView.
 * The header, the footer, the banner for a built world, the close button and three particle
 * effects are made here, and the parts that the view later moves, fills or plays are stored in its
 * refs. All three effects start from the same confetti and differ in the fields changed
 * afterwards.
 */
#include "Velkit/Meta/World/MetaUpgradeView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

// Pieces are thrown upwards in one burst and pulled back by gravity. With PlayOnEnable off,
// nothing shows until the view calls Play.
ParticleEffect ConfettiBurst() {
    return {.Picture = "particles/confetti",
            .PlayOnEnable = false,
            .Duration = 0,
            .Burst = 40,
            .Direction = 90,
            .Spread = 120,
            .Lifetime = {1.2f, 1.8f},
            .Speed = {500, 1300},
            .Size = {28, 48},
            .Rotation = {0, 360},
            .Colors = {Color::Hex(0xFFCB45), Color::Hex(0xFF7A85), Color::Hex(0x4FD675), Color::Hex(0xB084FF),
                       colors::White},
            .Gravity = {0, -1400},
            .Drag = 1.2f,
            .Spin = {-240, 240},
            .Flutter = {1, 3},
            .SizeOverLife = {1, 1, 1, 0}};
}

ParticleSystem& AddBurst(Node& parent, std::string name, ParticleEffect effect) {
    Node& node = parent.AddChild(std::move(name));
    return node.Add<ParticleSystem>(std::move(effect));
}

void AddHeader(ui::Node& root, MetaUpgradeViewRefs& refs) {
    // The view reads the heights of the header and footer once as their resting places, so a
    // change here also shifts where their slides start and end.
    refs.Header = ui::Box(root, "Header").Size(1300, 420).At(Anchor::Top, {0, -330});
    auto& banner = ui::Box(*refs.Header, "Banner").Size(1000, 230).At(Anchor::Top, {0, -20});
    refs.MetaBanner = banner;
    refs.MetaName = widgets::Banner(banner, "", UIColor::Blue, {1000, 220});
    ProgressBar& bar = widgets::Progress(*refs.Header, {900, 96}, UIColor::Green);
    bar.At(Anchor::Bottom, {0, 40});
    // Only the fill and the label are kept, because SetMetaProgress changes nothing else of the
    // bar.
    refs.FillBar = bar.Fill;
    refs.ProgressText = bar.Label;
}

void AddFooter(ui::Node& root, MetaUpgradeViewRefs& refs) {
    refs.Footer = ui::Box(root, "Footer").Size(1000, 360).At(Anchor::Bottom, {0, 330});
    BaseButton& button = widgets::BlankButton(*refs.Footer, "Upgrade", UIColor::Green, {900, 280});
    button.At(Anchor::Top);
    auto& row = ui::Box(button.Face(), "Amount").AsRow({.Gap = 24}).At(0, 40);
    widgets::Picture(row, "common/gem", 120);
    refs.MetaCurrencyText = button.AddStyledText(widgets::Label(row, "0", {.Size = textsize::Title}));
    button.AddStyledText(widgets::Label(button.Face(), Key::WorldMeta_Hold, {.Size = 56})).At(0, -70);
    refs.UpgradeButton = button;

    auto& track = widgets::Plate(*refs.Footer, Role::Inset).Size(700, 36).At(Anchor::Bottom, {0, 8});
    // Starts full and shrinks as the view reports what is left of the currency.
    refs.UpgradeButtonFill =
        ui::AddPanel(track, {.Tint = Color::Hex(0x8A55F7), .Radius = ui::FullyRound, .FillAmount = 1}).Stretch(6);
}

Animator& AddWorldBuiltBanner(ui::Node& root) {
    auto& place = ui::Box(root, "WorldBuilt").Size(1100, 300).At(0, 620);
    auto& banner = ui::Box(place, "Banner").Stretch();
    widgets::Rays(banner, 900).At(0, 40);
    widgets::Banner(banner, Key::WorldMeta_Built, UIColor::Purple, {1000, 240});
    widgets::Sparkles(banner, 1000);
    // Keeps the banner out of sight until the "In" state scales it up.
    banner.SetLocalScale(0);
    // The animator sits on the outer box and scales the inner one. "In" takes 0.45 s and passes to
    // "Shown" by itself, which holds until "Out" shrinks the banner in 0.3 s and returns to
    // "Idle". The view uses these state names as triggers, so renaming one here breaks it.
    return place.Add<Animator>()
        .AddState("Idle", Clip().Scale(banner, {{0, 0}}))
        .AddState("In", Clip().Scale(banner, {{0, 0}, {0.45f, 1, Ease::OutBack}}), {.Then = "Shown"})
        .AddState("Shown", Clip().Scale(banner, {{0, 1}}))
        .AddState("Out", Clip().Scale(banner, {{0, 1}, {0.3f, 0, Ease::InBack}}), {.Then = "Idle"});
}

void BuildMetaUpgrade(ui::Node& root, MetaUpgradeViewRefs& refs) {
    ui::Node& box = widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);
    AddHeader(box, refs);
    AddFooter(box, refs);
    refs.WorldCompleteAnimator = AddWorldBuiltBanner(box);
    // On the window's corner, however wide the window.
    refs.CloseButton = widgets::CloseButton(root).At(Anchor::TopRight, {-120, -200}, Anchor::Center);

    Node& effects = box.AddChild("Effects");
    refs.ConfettiParticles = AddBurst(effects, "Confetti", ConfettiBurst());
    // A separate value, so the changes below don't reach the first effect.
    ParticleEffect wide = ConfettiBurst();
    wide.Burst = 90;
    wide.StartArea = {900, 200};
    wide.Speed = {700, 1700};
    refs.WorldParticles = AddBurst(effects, "WorldParticles", wide);
    ParticleEffect shower = ConfettiBurst();
    // No burst but a stream: 150 a second for 0.9 s gives about 135 pieces, thrown downwards from
    // a strip 1440 wide at the top.
    shower.Burst = 0;
    shower.Duration = 0.9f;
    shower.PerSecond = 150;
    shower.StartArea = {1440, 0};
    shower.Direction = -90;
    shower.Spread = 50;
    shower.Speed = {300, 1200};
    shower.Lifetime = {2.2f, 3};
    shower.Gravity = {0, -900};
    refs.WorldCompleteParticles =
        ui::Box(box, "WorldCompleteParticles").At(Anchor::Top).Add<ParticleSystem>(std::move(shower));
}

// A namespace-scope constant, so the template is registered during static initialization, without
// a call from elsewhere.
const ViewTemplate<MetaUpgradeView> Registration{Views::MetaUpgradeView, BuildMetaUpgrade};

} // namespace
} // namespace velkit
