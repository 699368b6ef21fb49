/*
 * Builds the node tree of the race screen and fills the references through which the view later
 * drives it. `BuildPoolParty` calls the helpers in a fixed order for two reasons: nodes made later
 * are drawn over earlier ones, and some helpers read what earlier steps have set. The course needs
 * the race system and the floater, and the walkthrough needs the racers' layer. Pictures and
 * colours that depend on the season are applied through followers, which receive the season's
 * configs.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/LevelEnd/Festive.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyCharacter.h"
#include "Velkit/LiveOps/PoolParty/Look/Stamp.h"
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyView.h"
#include "Velkit/Theme/ThemeData.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

using Look = PoolPartySeasonalThemeConfigs;

constexpr Vec2 Start{250, -1170};
constexpr Vec2 PrizePlace{0, 520};
// Straight below the prize, 230 units under its place, so that whoever arrives stands at its foot.
constexpr Vec2 Finish{0, 290};
constexpr Vec2 DeckSize{720, 340};
constexpr Vec2 FloatSize{480, 260};
/// The floats wind between these, from the start to the prize.
constexpr Vec2 Route[] = {{-380, -990}, {20, -770}, {420, -560}, {-10, -360}, {-420, -170}, {130, 0}};
constexpr const char* Floats[] = {"poolparty/float_amber", "poolparty/float_purple", "poolparty/float_green",
                                  "poolparty/float_red"};
/// Where the opponents stand on a stone. Those at the back come first: they are drawn first, and drop out first.
constexpr Vec2 Crowd[] = {{-100, 124}, {100, 124}, {0, 132},   {-160, 88}, {160, 88},  {-56, 92}, {56, 92},
                          {-184, 46},  {184, 46},  {-104, 52}, {104, 52},  {-126, 14}, {126, 14}};

Vec3 Point(Vec2 place) {
    return {place.x, place.y, 0};
}

/// The place of one of `count` floats, spread evenly along the route.
Vec2 AlongRoute(int index, int count) {
    // Six points make five legs: the whole part of `along` picks the leg, the rest is the share of
    // it covered. The second of 4 floats gets 1 * 5 / 3 = 1.67, so it lies two thirds of the way
    // from {20, -770} to {420, -560}, near {287, -630}. A single float gets 2, the third point,
    // which also avoids a division by zero.
    constexpr std::size_t Last = std::size(Route) - 1;
    const float along =
        count > 1 ? static_cast<float>(index * static_cast<int>(Last)) / static_cast<float>(count - 1) : 2;
    // The last of several floats has `along` 5, and a leg 5 would need a seventh point. Capped at
    // 4, it covers the whole of the last leg and ends on {130, 0}.
    const std::size_t before = std::min(static_cast<std::size_t>(along), Last - 1);
    return Route[before] + (Route[before + 1] - Route[before]) * (along - static_cast<float>(before));
}

void AddWater(ui::Node& root, PoolPartyViewRefs& refs) {
    auto& water = ui::AddPanel(root).Named("Water").Stretch().Blocking();
    refs.Overlay = water;
    // The season sets only the tint and the theme only the gradient, so a change of one leaves the
    // other as it is.
    water.Add<PoolPartySeasonFollower>([&water](const Look& look) { water.SetTint(look.Water); });
    widgets::Themed(water, [&water](const ThemeData& theme) {
        water.SetGradient(theme.IsDark() ? ui::Gradient{Color::Hex(0x6680B0), Color::Hex(0x2E4080)}
                                         : ui::Gradient{colors::White, Color::Hex(0x98C0F0)});
    });
    auto& waves = ui::AddImage(water, "poolparty/waves", {.Tint = {1, 1, 1, 0.2f}, .Tiled = true}).Stretch(-64);
    // The clip ends where it began, at -32, so the eight-second loop has no jump.
    waves.Add<Animator>().AddState("Drift", Clip().MoveX(waves, {{0, -32}, {4, 32}, {8, -32}}).Loop());
}

void AddDrifters(ui::Node& pool) {
    widgets::Bob(widgets::PoolPicture(pool, &Look::ExtraProp1, Vec2(240)).At(540, -130), 3.4f);
    widgets::Bob(widgets::PoolPicture(pool, &Look::ExtraProp2, Vec2(220)).At(-540, -600), 2.8f);
    widgets::Bob(widgets::PoolPicture(pool, &Look::ExtraProp1, Vec2(170)).At(-580, 250), 3.0f);
}

// Two flakes a second, each living five seconds, keep about ten in the air beside the burst. Their
// size starts and ends at 0, so they don't pop in or out.
void AddWeather(ui::Node& pool) {
    auto& flakes = ui::Box(pool, "Weather")
                       .Add<ParticleSystem>(ParticleEffect{.Looping = true,
                                                           .Burst = 2,
                                                           .PerSecond = 2,
                                                           .StartArea = {1600, 3000},
                                                           .Direction = -90,
                                                           .Spread = 40,
                                                           .Lifetime = 5,
                                                           .Speed = {40, 110},
                                                           .Size = {28, 56},
                                                           .Colors = {{1, 1, 1, 0.7f}},
                                                           .Spin = {-50, 50},
                                                           .SizeOverLife = {0, 1, 1, 1, 0}});
    flakes.GetNode().Add<PoolPartySeasonFollower>(
        [&flakes](const Look& look) { flakes.Effect().Picture = look.SnowParticle; });
}

/// Returns the raft, to put a picture on.
ui::Node& AddStep(ui::Node& pool, PoolPartyCourse& course, Vec2 place) {
    // Steps must be added in racing order, as each is compared with the one before. The start has
    // none before it and faces right; a first float at x -380 lies left of the start at 250, so it
    // faces left.
    const bool facesLeft = !course.Steps.empty() && place.x < course.Steps.back()->StepPosition().x;
    std::vector<Vec3> fallPoints;
    // Offsets from the step, shifted into the pool's space. They all lie below it: for the start,
    // the first becomes {210, -1300}.
    for (const Vec2& offset : {Vec2(-40, -130), Vec2(230, -70), Vec2(-230, -70), Vec2(120, -150)}) {
        fallPoints.push_back(Point(place + offset));
    }
    auto& raft = ui::Box(pool, "Step").At(place.x, place.y);
    const auto direction = facesLeft ? poolparty::Direction::Left : poolparty::Direction::Right;
    course.Steps.emplace_back(raft.Add<PoolPartyStepView>(raft, Point(place), direction, fallPoints));
    return raft;
}

void AddFloat(ui::Node& raft, int step) {
    // `step` counts from 1, and the four colours repeat: step 5 is amber again.
    ui::AddImage(raft, Floats[static_cast<std::size_t>(step - 1) % std::size(Floats)]).Size(FloatSize);
    widgets::OutlinedLabel(raft, std::to_string(step), 76).At(0, 20);
}

// A template because the course and the walkthrough share no base, only the members `Avatars` and
// `UserAvatar`.
template <class Stage> void AddCrowd(ui::Node& parent, Vec2 place, Stage& stage) {
    for (const Vec2& offset : Crowd) {
        stage.Avatars.emplace_back(PoolPartyUserAvatar::Create(parent, place + offset, 112));
    }
    // Made after the crowd, so the player's larger avatar is drawn in front of it.
    stage.UserAvatar = PoolPartyUserAvatar::Create(parent, place + Vec2(0, 26), 156, true);
}

// Dereferences the floater, which must therefore exist before any button that explains something.
void Explain(ui::Button& button, PoolPartyViewRefs& refs, FloaterViewReason reason, FloaterNotchPosition notch) {
    button.Add<PoolPartyFloaterButton>(button, *refs.EventFloater, reason, notch);
}

/// Returns the layer of the racers.
ui::Node& AddCourse(ui::Node& screen, PoolPartyViewRefs& refs) {
    auto& pool = ui::Box(screen, "Pool");
    auto& course = pool.Add<PoolPartyCourse>();
    refs.Course = course;
    AddDrifters(pool);
    refs.RewardObject = widgets::PoolPrize(pool, true).At(PrizePlace.x, PrizePlace.y);
    Explain(ui::AddButton(*refs.RewardObject, "Prize").Stretch(40), refs, FloaterViewReason::Reward,
            FloaterNotchPosition::InvertCenter);

    widgets::PoolPicture(AddStep(pool, course, Start), &Look::BaseProp, DeckSize);
    // The start and the finish are steps too. With a `MaxLevel` of 7 there are six floats and
    // eight steps, the start at index 0 and the finish at index 7.
    const int floats = refs.PoolPartySystem->MaxLevel() - 1;
    for (int index = 0; index < floats; ++index) {
        const Vec2 place = AlongRoute(index, floats);
        auto& raft = AddStep(pool, course, place);
        AddFloat(raft, index + 1);
        const auto notch = place.x < 0 ? FloaterNotchPosition::Left : FloaterNotchPosition::Right;
        Explain(ui::AddButton(raft, "Float").Size(400, 180), refs, FloaterViewReason::Waypoint, notch);
    }
    // The finish has no picture of its own, so the returned raft is not used.
    AddStep(pool, course, Finish);

    // Made after the floats, to be drawn over them, and kept under one node so that the
    // walkthrough can switch all racers off together.
    auto& racers = ui::Box(pool, "Racers");
    AddCrowd(racers, Start, course);
    AddWeather(pool);
    return racers;
}

// Gives back two things: the label as the result, and the burst through `burst`. The burst is made
// first, so it lies behind the digits.
AdaptiveText& AddCounter(ui::Node& tile, const TextData& caption, Ref<ui::Node>& burst) {
    widgets::Plate(tile.Size(500, 184), Role::Inset, 44).Stretch();
    widgets::Caption(tile, caption).Size(440, 64).At(0, 46);
    auto& place = ui::Box(tile, "Value").At(0, -30);
    burst = widgets::StampBurst(place);
    return widgets::Label(place, "", {.Size = 84}).Size(440, 104);
}

void AddTopPanel(ui::Node& screen, PoolPartyViewRefs& refs) {
    auto& panel = widgets::AddSlab(screen, Surface::Card).Size(1200, 500).At(Anchor::Top, {0, -150});
    refs.TopPopupTransform = panel.Blocking();
    AdaptiveText& heading = widgets::Banner(panel, Key::PoolParty_Name, UIColor::Blue, {760, 176});
    // `Banner` gives back the text, so the slab around it has to be looked up from there.
    Slab& banner = ui::NearestNode<Slab>(heading)->At(Anchor::Top, {0, 0}, Anchor::Center);
    // The stroke of the text belongs to the banner's colour, so both change together.
    banner.Add<PoolPartySeasonFollower>([&banner, &heading](const Look& look) {
        banner.SetLook(look.PopupColor);
        heading.ApplyFont(BaseButtonConfigs::Of(look.PopupColor).FontStroke);
    });

    // Both counters and the info line are children of this node, so switching it off clears the
    // panel for `FailedView`.
    refs.ProgressView = ui::Box(panel, "Progress").Stretch();
    refs.ProgressInfoText =
        widgets::Label(*refs.ProgressView, "", {.Size = 56, .Ink = ink::Quiet}).Size(1080, 80).At(0, 104);
    refs.Streak = AddCounter(ui::Box(*refs.ProgressView).At(-270, -56), Key::Common_Levels, refs.StreakBurst);
    auto& players = ui::AddButton(*refs.ProgressView, "Players").At(270, -56);
    refs.Participants = AddCounter(players, Key::Common_Players, refs.ParticipantsBurst);
    Explain(players, refs, FloaterViewReason::Players, FloaterNotchPosition::InvertCenter);
    refs.FailedView = widgets::Paragraph(panel, Key::PoolPartyJoinView_FailDescription).Size(1000, 260).At(0, -10);

    refs.Timer = widgets::TimerChip(ui::Box(panel).At(Anchor::Bottom, {0, 0}, Anchor::Center));
    refs.InfoButton = widgets::InfoButton(panel).At(Anchor::TopLeft, {24, -24}, Anchor::Center);
    refs.CloseButton = widgets::CloseButton(panel).At(Anchor::TopRight, {-24, -24}, Anchor::Center);
}

void AddFailVeil(ui::Node& root, PoolPartyViewRefs& refs) {
    auto& veil = ui::Box(root, "Failed").Stretch().Hidden();
    widgets::Dimmer(veil, 1);
    widgets::Bob(widgets::Picture(veil, "poolparty/lifebuoy", 520).At(0, 260), 2.4f);
    widgets::Paragraph(veil, Key::PoolPartyView_FailView, ink::White, 96).Size(1100, 320).At(0, -240);
    // The fade works on the group of the whole veil, so the dimmer, the picture and the text
    // appear as one.
    refs.PoolPartyFailView = veil.Add<PoolPartyFailView>(veil.Group());
    // The veil hides the close button, so a tap anywhere on it leaves.
    ui::AddButton(veil, "Overlay").Stretch().OnClick.Subscribe(veil, [&refs] { refs.TapToContBtn->OnClick.Fire(); });
}

void AddWalkthrough(ui::Node& root, PoolPartyViewRefs& refs, ui::Node& racers) {
    auto& layer = ui::Box(root, "Walkthrough").Stretch().Hidden();
    auto& ftue = layer.Add<PoolPartyEventFtue>();
    refs.EventFTUE = ftue;
    widgets::Dimmer(layer, 0.8f);

    // The copies use the same places as the originals, so the real start, stone and prize seem to
    // light up through the dimmer.
    auto& start = ui::Box(layer, "Start").Size(DeckSize.x, 420).At(Start.x, Start.y);
    widgets::PoolPicture(start, &Look::BaseProp, DeckSize);
    // Places are relative to the deck's own node here, hence {0, 0} and not `Start`.
    AddCrowd(start, {0, 0}, ftue);
    auto& stone = ui::Box(layer, "Stone").Size(FloatSize).At(Route[0].x, Route[0].y);
    AddFloat(stone, 1);
    auto& prize = widgets::PoolPrize(layer).At(PrizePlace.x, PrizePlace.y);

    widgets::OutlinedLabel(layer, Key::Common_TapToContinue, 76).Size(1200, 120).At(Anchor::Bottom, {0, 60});

    // `ShowFloater` picks its text by index, so this order must stay: 0 for the start, 1 for the
    // stone, 2 for the prize.
    ftue.TutorialObjectsRect = {start, stone, prize};
    // The copy of the crowd stands in for the real racers, who would otherwise show beneath the
    // dimmer as well.
    ftue.ObjectsToOffForFtue = {racers};
    ftue.Floater = refs.EventFloater;
    widgets::TapArea(layer, "Next").OnClick.Subscribe(ftue, [&ftue] { ftue.OnButtonPressed(); });
}

void BuildPoolParty(ui::Node& root, PoolPartyViewRefs& refs) {
    refs.PoolPartySystem = Systems().LiveOpsSystem().Get<PoolPartySystem>();
    refs.ContainerRect = root.Stretch();
    refs.EventFloater = PoolPartyEventFloater::Create(root);
    AddWater(root, refs);
    auto& racers = AddCourse(root, refs);
    AddTopPanel(root, refs);
    refs.Confetti = widgets::Confetti(root).Hidden();
    AddFailVeil(root, refs);
    refs.TapToContBtn = ui::AddButton(root, "Continue").Size(1440, 220).At(Anchor::Bottom, {0, 120}, Anchor::Center);
    widgets::OutlinedLabel(*refs.TapToContBtn, Key::Common_TapToContinue, 76).Size(1200, 120);
    AddWalkthrough(root, refs, racers);
    // The floater is made first because the buttons need it, then moved to the end so that it is
    // drawn over the rest, the walkthrough included.
    refs.EventFloater->GetNode().SetAsLastSibling();
}

// Ties the view's id to its builder; nothing else in these files calls `BuildPoolParty`.
const ViewTemplate<PoolPartyView> Registration{Views::PoolPartyView, BuildPoolParty};

} // namespace

} // namespace velkit
