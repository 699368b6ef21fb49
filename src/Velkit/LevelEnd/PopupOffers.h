#pragma once

#include "Velkit/IAP/IAPInteractionData.h"
#include "Velkit/IAPOffers/LevelEnd/LevelEndOffersView.h"
#include "Velkit/Rewards/GameReward.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

/// Where a popup's card stands.
struct PopupHeights {
    float ContianerPosYWithOffers = 0;
    float ContianerPosYWithoutOffers = 0;

    RECORD_FIELDS(ContianerPosYWithOffers, ContianerPosYWithoutOffers);
};

/// The carousel of offers beneath a popup, whose card rises to make room for it.
class PopupOffers : public Component {
public:
    /// `blocked` is what must take no taps once something is bought.
    static PopupOffers& Create(ui::Node& blocked, const BasePopUpViewRefs& popup, LevelEndType type,
                               PopupHeights heights);

    void Initialize(IIAPViewContainer& container) { _carousel->Initialize(container); }
    void Show(const IAPInteractionData& interaction, float floaterDelay);
    void Hide() { _carousel->Hide(); }
    /// Blocks the popup, and flies the rewards of a purchase. One without any was the season pass: its screen opens,
    /// and `onPassClosed` runs when that closes.
    void Purchased(const std::vector<GameReward>& rewards, Vec3 position, Action onPassClosed);
    void SetBlockerState(bool state) { _blocker->SetActive(state); }

private:
    /// Where the card stands over the offers: as configured, or lower, to sit on them.
    float CardYOverOffers() const;

    Ref<LevelEndOffersView> _carousel;
    Ref<ui::Node> _card;
    Ref<Node> _blocker;
    LevelEndType _type = LevelEndType::Revive;
    PopupHeights _heights;
};

} // namespace velkit
