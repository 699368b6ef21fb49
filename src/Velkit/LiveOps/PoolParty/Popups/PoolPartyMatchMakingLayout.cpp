/*
 * Builds the match-making screen: title and prize on top, the participant counter in the middle,
 * the crowd below it and the continue button at the bottom. The order in which faces enter the
 * refs is also the order in which PoolPartyMatchMakingView reveals them.
 */
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyCharacter.h"
#include "Velkit/LiveOps/PoolParty/Look/Stamp.h"
#include "Velkit/LiveOps/PoolParty/Popups/PoolPartyMatchMakingView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

/// Rows that narrow towards the front, where the player stands.
void AddCrowd(ui::Node& crowd, PoolPartyMatchMakingViewRefs& refs) {
    float y = 170;
    // Makes 24 opponents in rows at y 170, 70, -30 and -130, filled from left to right.
    for (const int count : {7, 6, 7, 4}) {
        for (int index = 0; index < count; ++index) {
            // Centres the row on 0: seven faces run from -468 to 468 in steps of 156, while the
            // front four stand at -330, -110, 110 and 330.
            const float x =
                (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * (count == 4 ? 220.0f : 156.0f);
            refs.Avatars.emplace_back(PoolPartyUserAvatar::Create(crowd, {x, y}, 168));
        }
        y -= 100;
    }
    // Kept apart from the opponents, so that the view can reveal the player last.
    refs.UserAvatar = PoolPartyUserAvatar::Create(crowd, {0, -170}, 264, true);
}

void BuildMatchMaking(ui::Node& root, PoolPartyMatchMakingViewRefs& refs) {
    auto& screen = widgets::FullScreenFrame(root, refs);
    widgets::Headline(screen, Key::PoolParty_Name).Size(1240, 220).At(0, 1200);
    widgets::Rays(ui::Box(screen).At(0, 680), 1200);
    widgets::Bob(widgets::PoolPrize(screen).At(0, 680), 3);
    widgets::Label(screen, Key::PoolPartyMatchMakingView_Description, {.Size = 80, .Ink = ink::White})
        .Size(1240, 120)
        .At(0, 190);
    auto& count = ui::Box(screen, "Count").At(0, 10);
    refs.Burst = widgets::StampBurst(count);
    refs.ParticipantsText = widgets::Headline(count, "", UIColor::LightOrange).Size(800, 190);
    AddCrowd(ui::Box(screen, "Crowd").At(0, -470), refs);
    refs.ContinueButton = widgets::Button(screen, "Continue", Key::Common_Continue).At(0, -1100);
}

const ViewTemplate<PoolPartyMatchMakingView> Registration{Views::PoolPartyMatchMakingView, BuildMatchMaking};

} // namespace

} // namespace velkit
