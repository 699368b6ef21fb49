/*
 * Builds the node tree of the worlds screen and fills the references its view works with. The list
 * and the single world on view are two sibling boxes, of which the second starts hidden; the view
 * shows one or the other. A cloud animation covers the switch between them. The registration at
 * the end ties the builder to the view's id.
 */
#include "Velkit/Meta/World/MetaScrollView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

/// Puffs of cloud that close over the screen and open again; the change happens while it is covered.
Animator& AddClouds(ui::Node& root) {
    auto& clouds = ui::Box(root, "Clouds").Stretch();
    Clip clip;
    // `At` is the offset, `Size` the width and `Delay` the seconds by which a puff starts late,
    // both when closing and when opening.
    const struct {
        Vec2 At;
        float Size;
        float Delay;
    } puffs[] = {{{-520, 900}, 1300, 0},     {{480, 600}, 1400, 0.05f},  {{-380, 0}, 1500, 0.1f},
                 {{520, -300}, 1400, 0.08f}, {{-460, -900}, 1400, 0},    {{420, -1200}, 1300, 0.05f},
                 {{0, 300}, 1700, 0.12f},    {{-560, 1350}, 1400, 0.1f}, {{560, 1400}, 1300, 0},
                 {{0, -650}, 1700, 0.06f},   {{-620, 350}, 1300, 0.03f}, {{600, 100}, 1300, 0.1f}};
    for (const auto& puff : puffs) {
        auto& cloud = ui::AddImage(clouds, "worlds/cloud").Size(puff.Size, puff.Size * 0.65f).At(puff.At.x, puff.At.y);
        // At rest the puffs are gone.
        cloud.SetLocalScale(0);
        // A puff with a delay of 0.12 grows from 0.12 to 0.67 s, holds until 1.1 s and is gone at
        // 1.62 s. That is the longest delay, so at normal speed the whole set is at full size from
        // 0.67 to 1.1 s, and the change underneath belongs in that span.
        clip.Scale(cloud, {{0, 0},
                           {puff.Delay, 0},
                           {puff.Delay + 0.55f, 1.2f, Ease::OutCubic},
                           {1.1f, 1.2f},
                           {1.1f + 0.4f + puff.Delay, 0, Ease::InCubic}});
    }
    return clouds.Add<Animator>()
        .AddState("Idle", Clip().Scale(clouds, {{0, 1}}))
        .AddState("Play", std::move(clip), {.Then = "Idle"});
}

void BuildMetaScroll(ui::Node& root, MetaScrollViewRefs& refs) {
    refs.BgMaterial = ui::AddPanel(root).Named("Sky").Stretch(-8).Blocking();
    ui::Node& box = widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);

    refs.Container = ui::Box(box, "List").Stretch();
    refs.ScrollRect = ui::AddRecyclingList(*refs.Container, "Worlds").Stretch({0, 560, 0, 120});
    auto& title = ui::Box(*refs.Container, "Title").Size(900, 220).At(Anchor::Top, {0, -260});
    widgets::Banner(title, Key::WorldMeta_Worlds, UIColor::Blue, {860, 210});
    refs.UserProfileIconTransform = ui::Box(*refs.Container, "ProfileIcon").Size(0).Hidden();

    // Across the whole window, so that the button keeps to its corner however wide the window.
    refs.CloseMetaButtonContainer = ui::Box(root, "CloseBox").Stretch();
    refs.CloseButton =
        widgets::CloseButton(*refs.CloseMetaButtonContainer).At(Anchor::TopRight, {-130, -260}, Anchor::Center);

    // Hidden until a row is pressed; `Stage` is the parent under which the view creates the
    // worlds.
    refs.MetaView = ui::Box(box, "WorldOnView").Stretch().Hidden();
    refs.MetaContainer = ui::Box(*refs.MetaView, "Stage").Stretch();
    auto& banner = ui::Box(*refs.MetaView, "Banner").Size(1000, 220).At(Anchor::Top, {0, -300});
    refs.MetaBannerImg = banner;
    // Left blank here, as the view writes the numbered name whenever it shows a world.
    refs.MetaWorldName = widgets::Banner(banner, "", UIColor::Blue, {1000, 210});
    auto& buttons = ui::Box(*refs.MetaView, "Buttons").Size(1200, 200).At(Anchor::Bottom, {0, 300});
    refs.BackButton = widgets::IconButton(buttons, "Back", "icons/chevron_left").At(Anchor::Left, {100, 0});
    refs.HomeButton = widgets::IconButton(buttons, "Home", "icons/home").At(Anchor::Right, {-100, 0});

    refs.CloudAnimator = AddClouds(root);
}

const ViewTemplate<MetaScrollView> Registration{Views::MetaScrollView, BuildMetaScroll};

} // namespace
} // namespace velkit
