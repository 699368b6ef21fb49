/*
 * Builds the node tree of the prize screen and fills the refs that PoolPartyClaimRewardsView works
 * on. The system is stored in the refs first, since the view reads the participant count and the
 * share through it. Amount and winners' faces are left blank here and filled by the view when it
 * updates.
 */
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyCharacter.h"
#include "Velkit/LiveOps/PoolParty/Popups/PoolPartyClaimRewardsView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

void BuildClaim(ui::Node& root, PoolPartyClaimRewardsViewRefs& refs) {
    refs.PoolPartyStateMachine = Systems().LiveOpsSystem().Get<PoolPartySystem>();
    // The race screen beneath closes itself after 2.5 seconds, and must be gone before the prize is taken.
    refs.ViewConfigs.ClaimButtonDisableDuration = 2.6f;

    auto& screen = widgets::FullScreenFrame(root, refs);
    widgets::Headline(screen, Key::PoolPartyClaimRewardsView_Description, UIColor::LightOrange, 120)
        .Size(1280, 220)
        .At(0, 1200);
    widgets::Rays(ui::Box(screen).At(0, 660), 1300);
    widgets::Bob(widgets::PoolPrize(screen).At(0, 660), 3);

    // Face and amount share this box so that the view can lower them together when there are no
    // other winners.
    auto& share = ui::Box(screen, "Share");
    refs.RewardTransform = share;
    auto& card = widgets::AddSlab(share, UIColor::Blue, {.Radius = 96}).Size(960, 256).At(0, -60);
    refs.UserAvatar = PoolPartyUserAvatar::Create(card, {-320, 40}, 280, true);
    widgets::Picture(card, "common/coin", 160).At(-50, 10);
    refs.RewardAmount = widgets::FaceLabel(card, "", UIColor::Blue, 136).Size(380, 170).At(230, 10);

    refs.DescText = widgets::Paragraph(screen, Key::PoolPartyClaimRewardsView_OtherPlayersDescription, ink::White)
                        .Size(1240, 170)
                        .At(0, -400);
    // Starts empty; UpdateProfileStickers creates the faces in it, and they inherit its scale.
    refs.ProfilesParent = ui::Box(screen, "Winners").At(0, -560).Scaled(1.5f);
    refs.ClaimButton = widgets::Button(screen, "Claim", Key::Common_Claim).At(0, -1100);
}

// Constructed during static initialization, which ties the view's id to its builder without a call
// from elsewhere.
const ViewTemplate<PoolPartyClaimRewardsView> Registration{Views::PoolPartyClaimRewardsView, BuildClaim};

} // namespace

} // namespace velkit
