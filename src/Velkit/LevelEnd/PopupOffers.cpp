#include "Velkit/LevelEnd/PopupOffers.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BattlePass/BattlePassViewData.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets/Style.h"

#include <algorithm>

namespace velkit {
namespace {

/// Between the card's lip and the top of the offers, with room for the badge that stands on an offer's corner.
constexpr float GapAboveOffers = space::Wide + space::Roomy;

} // namespace

PopupOffers& PopupOffers::Create(ui::Node& blocked, const BasePopUpViewRefs& popup, LevelEndType type,
                                 PopupHeights heights) {
    auto& offers = blocked.Add<PopupOffers>();
    offers._type = type;
    offers._heights = heights;
    offers._card = popup.ContainerRect;
    offers._carousel = widgets::LevelEndOffers(blocked, type == LevelEndType::Revive);
    offers._carousel->Root().At(0, -860);
    offers._blocker = ui::Box(blocked, "Blocker").Stretch().Blocking().Hidden();
    return offers;
}

void PopupOffers::Show(const IAPInteractionData& interaction, float floaterDelay) {
    const bool hasOffers = _carousel->SetAvailableOffers(_type);
    _card->SetAnchoredY(hasOffers ? CardYOverOffers() : _heights.ContianerPosYWithoutOffers);
    _carousel->Show(interaction, floaterDelay);
}

float PopupOffers::CardYOverOffers() const {
    // A short card comes down to the offers, so that no gap shows what lies beneath, another popup perhaps.
    _card->UpdateLayout();
    const ui::Node& offers = _carousel->Root();
    const float offersTop = offers.AnchoredPosition().y + offers.Height() * (1 - offers.Pivot().y);
    const float lowest = offersTop + GapAboveOffers + _card->Height() * _card->Pivot().y;
    return std::min(_heights.ContianerPosYWithOffers, lowest);
}

void PopupOffers::Purchased(const std::vector<GameReward>& rewards, Vec3 position, Action onPassClosed) {
    SetBlockerState(true);
    if (rewards.empty()) {
        Systems().UISystem().ShowView(
            {Views::BattlePassView, BattlePassViewData{.IsPurchased = true, .Callback = std::move(onPassClosed)}});
    } else {
        Systems().RewardAnimationSystem().PlayRewardsAnimation(rewards, position + axis::Up);
    }
    _carousel->IAPPurchased();
}

} // namespace velkit
