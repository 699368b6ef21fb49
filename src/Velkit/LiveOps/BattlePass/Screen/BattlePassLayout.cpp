/*
 * Builds the node tree of the pass's screen and fills the view's refs with it. BuildTracks makes
 * the scrolling list of tiers and the bank, and BuildHeader the fixed part above it; each returns
 * a function that repaints its own nodes for a season's look. BuildBattlePass joins those two
 * functions into refs.Dress, then adds the corner buttons, counter, confetti, tutorial and reward
 * animator to the root. The Registration at the end ties the builder to its view.
 */
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassEffects.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassView.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr float SceneHeight = 720;
constexpr float StripHeight = 248;
// 720 + 248 = 968. The header takes this height and the scroll area starts this far down, so the
// two have to change together.
constexpr float HeaderHeight = SceneHeight + StripHeight;
/// Reaches past the edges of the widest window.
constexpr float Bleed = 3200;

using Look = BattlePassSeasonalThemeConfigs;
using Dresser = std::function<void(const Look&)>;

void AddTicket(ui::Node& row, float x, Sprite picture, const TextData& name, UIColor color) {
    auto& ticket = ui::AddImage(row, picture).Size(464, 164).At(x, -8);
    widgets::FaceLabel(ticket, name, color, 68).Stretch({60, 8, 60, 22});
}

Dresser BuildTracks(ui::Node& screen, BattlePassViewRefs& refs) {
    // Negative insets enlarge the panel: 3200 / 4 = 800 past each side, and 64 past the top and
    // bottom.
    auto& bg = ui::AddPanel(screen).Stretch({-Bleed / 4, -64}).Blocking();
    ui::AddPanel(screen, {.Gradient = {Color::Hex(0x10132B, 0.3f), Color::Hex(0x10132B, 0.12f), ui::Horizontal}})
        .Stretch({720, -64, -Bleed / 4, -64});
    refs.BgPattern = ui::AddImage(bg, {}, {.Tiled = true}).Stretch();

    auto& scroller = ui::AddScrollArea(screen, "Tiers").Stretch({0, HeaderHeight, 0, 0});
    refs.Scroll = scroller.Add<TierScroll>(scroller);
    auto& content = scroller.Content().AsColumn({.Padding = {0, 0, 0, space::Wide}});

    auto& tickets = ui::Box(content, "Tickets").FillWidth().Tall(BattlePassViewConfigs::Get().TicketsHeight);
    // Stands on the row's bottom edge, where the tiers begin, and rises 1600 from there whatever
    // TicketsHeight is. Its width and its inner inset of 12 match the central bar in the tier
    // rows, so the two read as one line.
    auto& stem = ui::AddPanel(tickets).Size(64, 1600).At(Anchor::Bottom);
    // Centred 392 from the middle and 464 wide, each ticket spans 160 to 624. That is the span of
    // the reward cards in the rows, so the tickets head their columns.
    AddTicket(tickets, -392, "battlepass/ticket_free", Key::Common_Free, UIColor::Green);
    AddTicket(tickets, 392, "battlepass/ticket_gold", Key::Common_Premium, UIColor::LightOrange);
    ui::AddPanel(stem, {.Gradient = {Color::Hex(0xFFCB45), Color::Hex(0xFFA91F), ui::Horizontal}}).Stretch({12, 0});

    refs.Tiers = ui::Column(content).FillWidth();
    refs.BankView = BattlePassBankView::Create(content);
    // It scrolls with what it points at, and grows over the rows.
    refs.Floater = widgets::Tooltip(content);

    // The nodes are captured by reference, so this function may be called only while they live.
    // The pattern is copied out of `refs`, which therefore need not outlive the build on its
    // account.
    return [&bg, &stem, pattern = refs.BgPattern](const Look& look) {
        bg.SetTint(look.BgColor);
        stem.SetTint(look.LineColor);
        pattern->SetSprite(look.PatternTexture);
        pattern->SetTint(look.PatternMaterialColor);
    };
}

Dresser BuildHeader(ui::Node& screen, BattlePassViewRefs& refs) {
    auto& header = ui::Box(screen, "Header").Dock(ui::Edge::Top, HeaderHeight).Blocking();
    auto& scene = ui::AddImage(header, {}).Size(2400, SceneHeight).At(Anchor::Top);
    auto& title = widgets::Headline(header, "", UIColor::Blue, 124).Size(880, 180).At(Anchor::Top, {0, -72});

    auto& emblem = ui::Box(header, "Emblem").At(Anchor::Top, {0, -436});
    widgets::Glow(emblem, 640, colors::White.WithAlpha(0.55f));
    auto& ticket = widgets::Picture(emblem, "battlepass/pass", 440);
    widgets::Sparkles(emblem, 520);
    // The first and last keys are both 0, so the loop repeats every 3.2 s without a jump.
    emblem.Add<Animator>().AddState("Float", Clip().MoveY(ticket, {{0, 0}, {1.6f, 16}, {3.2f, 0}}).Loop());

    auto& edge = ui::AddPanel(header, {.Shadow = {Color::Hex(0x10132B, 0.35f), 24, {0, -12}}})
                     .Size(Bleed, StripHeight)
                     .At(Anchor::Bottom);
    // Leaves 10 of the edge panel showing above and 16 below. Those margins are the header's dark
    // lines, which is why the two panels are tinted separately.
    auto& strip = ui::AddPanel(edge).Stretch({0, 10, 0, 16});
    refs.ItemView = BattlePassItemView::Create(header);
    ui::NearestNode<ui::Node>(refs.ItemView->GetNode())->At(Anchor::BottomLeft, {48, 28});
    refs.BuyButton =
        widgets::Button(header, "Activate", Key::BattlePassView_Activate, UIColor::LightOrange, {{464, 168}})
            .At(Anchor::BottomRight, {-space::Margin, 42});

    refs.TimerText = widgets::TimerChip(header);
    auto& chip = *ui::NearestNode<ui::Node>(*refs.TimerText->Parent());
    // Centred on a point 248 + 24 = 272 above the header's bottom, which is 24 above the strip.
    chip.At(Anchor::Bottom, {0, StripHeight + 24}, Anchor::Center);

    return [&scene, &title, &edge, &strip](const Look& look) {
        scene.SetSprite(look.TopScene);
        title.SetTextData(look.Title);
        title.ApplyFont(look.TitleStroke);
        edge.SetTint(look.HeaderDarkLineColor);
        strip.SetTint(look.HeaderBgColor);
    };
}

void BuildBattlePass(ui::Node& root, BattlePassViewRefs& refs) {
    auto& screen = widgets::FullScreenFrame(root, refs, widgets::Behind::Page);
    // Both builders run once, here, while the captures are initialized, and fill `refs` as they
    // go. Calling Dress later runs only the functions they returned, so a theme can be applied
    // again without building nodes twice.
    refs.Dress = [tracks = BuildTracks(screen, refs), header = BuildHeader(screen, refs)](const Look& look) {
        tracks(look);
        header(look);
    };

    // On the window's corners, with the counter, however wide the window.
    refs.InfoButton = widgets::InfoButton(root).At(Anchor::TopLeft, {space::Margin, -96});
    refs.CloseButton = widgets::CloseButton(root).At(Anchor::TopRight, {-space::Margin, -96});
    refs.CurrencyView = widgets::CurrencyCounter(root, {.OpensMarket = false});
    refs.CurrencyView->Root().At(Anchor::TopLeft, {space::Margin, -300});
    refs.Confetti = battlepass::Confetti(root);
    refs.Tutorial = BattlePassFTUE::Create(root);
    // Needs the counter made above, as it is handed refs.CurrencyView.
    refs.RewardAnimationController =
        widgets::RewardAnimator(root, {.Counter = refs.CurrencyView, .IsCurrencyViewInView = false});
}

// Nothing uses this object by name; constructing it is what pairs the view's id with its builder.
const ViewTemplate<BattlePassView> Registration{Views::BattlePassView, BuildBattlePass};

} // namespace
} // namespace velkit
