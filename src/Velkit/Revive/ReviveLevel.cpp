/*
 * Runs one revive offer from opening to answer. ShowRevive stores the type and the callback, then
 * opens the view with two ways out: accepting comes back to ReviveSuccessFull, which shows the
 * banner again, runs the stored callback and logs the choice, while rejecting fails the level. The
 * type and callback are members, so a new offer replaces those of the one before.
 */
#include "Velkit/Revive/ReviveLevel.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/Revive/ReviveViewData.h"
#include "Velkit/UI/IUISystem.h"

#include <utility>

namespace velkit {

void ReviveLevel::ShowRevive(ReviveType reviveType, ReviveSuccessCallback successCallback) {
    _reviveType = reviveType;
    _successCallback = std::move(successCallback);
    Systems().LivesSystem().ResetLivesTime();
    ShowReviveView();
    Systems().AnalyticsSystem().LogLevelStepComplete("soft_fail", NameOf(reviveType), "");
}

void ReviveLevel::ShowReviveView() {
    const ReviveSystem& revives = Systems().ReviveSystem();
    // A snapshot: the cost, the balance and the rewards are read once, here, as the view is about
    // to open.
    const ReviveViewData data{
        .ReviveCost = revives.GetCost(),
        .UserCoins = Systems().CurrencySystem().GetCurrency(CurrencyType::Coin),
        .ReviveRewardOnCoins = static_cast<float>(revives.ReviveRewardOnCoins()),
        .ReviveRewardOnRv = static_cast<float>(revives.ReviveRewardOnRv()),
        .ReviveType = _reviveType,
        .ReviveCallback = Bind(*this, [this](ReviveSelection selection) { ReviveSuccessFull(selection); }),
        .RejectCallback = [] { Systems().GameSystem().LevelFail(); },
    };
    Systems().AdSystem().HideBannerAd({});
    Systems().UISystem().ShowView({Views::Revive, data});
}

void ReviveLevel::ReviveSuccessFull(ReviveSelection selection) {
    Systems().AdSystem().ShowBannerAd({});
    Invoke(_successCallback, _reviveType, selection);
    Systems().AnalyticsSystem().LogLevelStepComplete("revive", NameOf(_reviveType), NameOf(selection));
}

} // namespace velkit
