/*
 * Builds the node tree of the game menu and fills the references that GameMenuView works with.
 * BuildGameMenu makes the pager with two empty page boxes, then BuildNavBar adds the bar, its
 * three tabs and the bubble. The constant at the end ties the builder to Views::GameMenu. Pages
 * and tabs must be listed in the same order, because the view uses one index for both.
 */
#include "Velkit/GameMenu/GameMenuView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr float BarHeight = 256;
constexpr float TabWidth = 480;
/// The bar and its tabs reach this far below the screen, for when they overshoot.
constexpr float Skirt = 120;

ActionButtonView& AddTab(ui::Node& bar, ActionButton kind, float x, Sprite glyph, const TextData& label) {
    ActionButtonRefs refs;
    auto& button = ui::AddButton(bar, NameOf(kind)).Size(TabWidth, BarHeight).At(x, 0);
    refs.Button = button;
    refs.DefaultIcon = widgets::Picture(button, glyph, 152).At(0, 4);

    // 480 - 56 = 424 wide and 256 + 40 = 296 high, so the raised tab is narrower than its button
    // and taller than the bar.
    auto& raised = ui::Box(button, "Active").Size(TabWidth - 56, BarHeight + 40).At(Anchor::Bottom);
    refs.ActiveContainer = raised;
    refs.ActiveImageBg =
        widgets::AddSlab(raised, UIColor::Blue, {.Radius = 64, .Lip = 0, .Shadow = false}).Stretch({0, 0, 0, -Skirt});
    // ActionButtonView scales this box while the clip moves the picture inside it, so the two
    // don't write to the same node.
    auto& icon = ui::Box(raised, "Icon").Size(152).At(0, 40);
    refs.ActiveIcon = icon;
    auto& picture = widgets::Picture(icon, glyph, 152);
    const Clip hop = Clip()
                         .MoveY(picture, {{0.2f, 0}, {0.38f, 22}, {0.6f, 0}})
                         .Rotate(picture, {{0.2f, 0}, {0.33f, 8}, {0.47f, -6}, {0.6f, 0}});
    // SetButtonActive triggers "Idle" by name; the hop then gives way to "Rest".
    refs.IconAnimator = icon.Add<Animator>().AddState("Rest").AddState("Idle", hop, {.Then = "Rest"});
    refs.LabelText = widgets::FaceLabel(raised, label, UIColor::Blue, 58).Size(360, 80).At(0, -88);

    refs.Notification = widgets::AlertBadge(ui::Box(button, "Corner").Size(200).At(0, 16), "1").Hidden();
    return button.Add<ActionButtonView>(kind, refs);
}

void BuildNavBar(ui::Node& root, GameMenuViewRefs& refs) {
    auto& bar = ui::Box(root, "NavBar").Dock(ui::Edge::Bottom, BarHeight).Blocking();
    refs.NavBarTransform = bar;
    widgets::Tinted(ui::AddPanel(bar, {.Blur = 28}), Role::Shadow).Stretch({-64, 8, -64, 0});
    refs.BarImage = ui::AddPanel(bar).Stretch({-8, 0, -8, -Skirt});
    // The dividers land at x = -240 and 240, the borders between tabs centred at -480, 0 and 480.
    for (const float side : {-1.0f, 1.0f}) {
        auto& divider = ui::AddPanel(bar, {.Tint = colors::Clear, .Radius = ui::FullyRound});
        refs.Dividers.emplace_back(divider.Size(6, 136).At(side * TabWidth / 2, 0));
    }
    refs.ActionButtonViews = {
        AddTab(bar, ActionButton::Market, -TabWidth, "icons/shop", Key::GameMenu_Shop),
        AddTab(bar, ActionButton::Home, 0, "icons/home", Key::GameMenu_Home),
        AddTab(bar, ActionButton::ComingSoon, TabWidth, "icons/lock", Key::GameMenu_ComingSoon),
    };
    // It keeps the screen's margin and points at its tab from off its middle.
    constexpr float BubbleWidth = 456;
    // If half the reference width less the margin were 660, the shift would be 480 + 228 - 660 =
    // 48. The bubble's centre would then be at 432 and its right edge at 660, while the notch,
    // moved back by 48, would point at 480, the middle of the tab.
    const float bubbleShift = TabWidth + BubbleWidth / 2 - (ui::Canvas::ReferenceSize.x / 2 - space::Margin);
    auto& bubble = widgets::Bubble(bar, Key::GameMenu_ComingSoon, BubbleWidth);
    bubble.At(Anchor::Top, {TabWidth - bubbleShift, 16}, Anchor::Bottom).Hidden();
    bubble.Notch->SetAnchoredX(bubbleShift);
    refs.ComingSoonObject = bubble;
}

void BuildGameMenu(ui::Node& root, GameMenuViewRefs& refs) {
    // The pages span the whole window and bring their own entries, so the frame's box stays empty.
    widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);
    // Inertia and elasticity are off because ScrollRectSnap moves the strip itself once the drag
    // ends.
    auto& pager = ui::AddScrollArea(root, "Pages", {.Along = ui::Horizontal, .Inertia = false, .Elastic = false});
    refs.Pager = pager.Stretch();
    // GameMenuView::Initialize puts each page's view into the box with the same index.
    refs.ScrollRectSnapModel = {
        .Panel = pager.Content(),
        .Rects = {ui::Box(pager.Content(), "ShopPage").Clipped(), ui::Box(pager.Content(), "HomePage").Clipped()},
        .Center = pager,
    };
    BuildNavBar(root, refs);
}

const ViewTemplate<GameMenuView> Registration{Views::GameMenu, BuildGameMenu};

} // namespace
} // namespace velkit
