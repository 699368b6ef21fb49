/*
 * Offers the routes to a replay and starts it once the chosen one is settled. Show stores the
 * model, fills the buttons from it and applies the theme, and later taps read that same model. The
 * free route goes straight to Replay, while the others first wait for the ad's result, take the
 * coins or ask the lives system. They meet in Replay, which hides the popup, hands the level to
 * the saga and loads the game.
 */
#include "Velkit/Meta/Saga/PreLevelProgressionPopUp.h"

#include "Velkit/Ads/AdData.h"
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/Saga/SagaGatedMeta.h"
#include "Velkit/PreLevelPopup/BasePreLevelPopupThemeConfigs.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

constexpr const char* Placement = "replay_preLevel";

void Report(std::string_view action, std::string_view type) {
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", action, Placement, type);
}

} // namespace

void PreLevelProgressionPopUp::InitializeButtons() {
    OnTap(ButtonOf(LevelReplayType::Free), [this] { Replay(LevelReplayType::Free); });
    OnTap(ButtonOf(LevelReplayType::Rv), [this] { ReplayOnRvClicked(); });
    OnTap(ButtonOf(LevelReplayType::Coin), [this] { ReplayOnCoinsClicked(); });
    OnTap(ButtonOf(LevelReplayType::Life), [this] { ReplayOnLifeClicked(); });
    OnTap(_viewRefs.CloseButton, [this] { Close(); });
}

void PreLevelProgressionPopUp::Show(const std::any& model) {
    // Stored before the rest, because UpdateView and ApplyTheme read the level, the stars and the
    // routes from it.
    _viewData = ModelAs<PreLevelProgressionPopupData>(model);
    BasePopUpView::Show(model);
    // Level ids count from zero, so id 4 is headed as level 5.
    _viewRefs.Heading->SetArgs({_viewData.LevelId + 1});
    UpdateView();
    FollowTheme(*this);
    Report("impression", "null");
}

void PreLevelProgressionPopUp::UpdateView() {
    const LevelReplayData& replay = _viewData.ReplayData;
    UpdateRoute(LevelReplayType::Free, replay.CanReplayForFree, replay.PerkCountForFree);
    UpdateRoute(LevelReplayType::Rv, replay.CanReplayOnRv, replay.PerkCountOnRv);
    UpdateRoute(LevelReplayType::Coin, replay.CanReplayOnCoins, replay.PerkCountOnCoins);
    UpdateRoute(LevelReplayType::Life, replay.CanReplayOnLife, replay.PerkCountOnLife);
    ButtonOf(LevelReplayType::Coin).Price->SetText(std::to_string(replay.ReplayCostOnCoins));

    _viewRefs.Stars->SetStars(_viewData.LevelStars);
    // Measured against the number of stars in the row, so three stars in a row of three choose the
    // text for a full result.
    const bool hasEveryStar = _viewData.LevelStars >= std::ssize(_viewRefs.Stars->Stars);
    _viewRefs.DescriptionText->SetKey(hasEveryStar ? Key::PreLevelProgressionPopUp_3StarsDescription
                                                   : Key::PreLevelProgressionPopUp_LessStarsDescription);
    const bool isInfinite = Systems().LivesSystem().IsInfiniteLivesActive();
    ButtonOf(LevelReplayType::Life).Icon->SetSprite(isInfinite ? "common/heart_infinite" : "common/heart");
}

void PreLevelProgressionPopUp::UpdateRoute(LevelReplayType type, bool isOffered, int perkCount) {
    const auto& [button, perk] = _viewRefs.Routes.at(type);
    button->SetActive(isOffered);
    // The badge needs both the general permission and a count above zero. With a count of 0 it is
    // hidden, although its text still becomes x0.
    perk->SetActive(_viewData.ReplayData.CanGivePerk && perkCount > 0);
    perk->Label->SetText(fmt::format("x{}", perkCount));
}

void PreLevelProgressionPopUp::ApplyTheme(ThemeType theme) {
    const ThemeData& data = Systems().ThemeSystem().GetThemeProperty(theme);
    const LevelDifficultyType difficulty = Systems().LevelSystem().GetLevelDifficulty(_viewData.LevelId);
    const auto& look = data.Get<BasePreLevelPopupThemeConfigs>().GetPreLevelDifficultyViewData(difficulty);
    _viewRefs.PopupView->SetColorWithTheme(look.Color, data.MainProperties.PopupViewConfigs);
    _viewRefs.Heading->ApplyFont(look.HeaderTextStroke);

    // The empty places take a hint of the difficulty's colour.
    const Color starBg = Lerp(data[Role::Faint], BaseButtonConfigs::Of(look.Color).TopColor.Top, 0.2f);
    for (const Ref<ui::Image>& place : _viewRefs.Stars->Places) {
        place->SetTint(starBg);
    }
}

void PreLevelProgressionPopUp::ReplayOnRvClicked() {
    // The outcome arrives through the callback, so the replay starts in ReplayAdShown and not
    // here.
    Systems().AdSystem().ShowRewardedAd({
        .Placement = Placement,
        .CallBack = Bind(WhileShown(), [this](bool isWatched) { ReplayAdShown(isWatched); }),
        .InterstitialPlacement = InterstitialPlacement::Home,
        .CanShowOfferOnClose = true,
        .Reward = GameReward(RewardType::Replay, 1),
    });
    Report("click", "rv");
}

void PreLevelProgressionPopUp::ReplayAdShown(bool isWatched) {
    // If the ad was not watched, the popup is left as it is and another route can still be chosen.
    if (isWatched) {
        Replay(LevelReplayType::Rv);
        Report("rv_success", "rv");
    }
}

void PreLevelProgressionPopUp::ReplayOnCoinsClicked() {
    Report("click", "coin");
    const int cost = _viewData.ReplayData.ReplayCostOnCoins;
    ICurrencySystem& currencies = Systems().CurrencySystem();
    // With too few coins the tap leads to the coin offers and returns before the deduction, so
    // nothing is charged and no replay starts.
    if (!currencies.HaveSufficientCurrency(CurrencyType::Coin, cost)) {
        Report("fail", "coin");
        Systems().FullScreenOffersFlowSystem().ResourceViewClicked(
            {.ResourceType = RewardType::Coin,
             .IAPOfferTriggerContext = NameOf(IAPOfferTriggerContext::ReplayMainMenu)});
        return;
    }
    // The cost is the one in the model, which is also the number on the button. It is taken before
    // Replay hides the popup and loads the game.
    currencies.DeductCurrency(CurrencyType::Coin, cost, CurrencySink::Replay);
    Systems().AnalyticsSystem().LogCoinEconomyEvent("replay", "replay", 1, "replay_view", cost);
    Report("success", "coin");
    Replay(LevelReplayType::Coin);
}

void PreLevelProgressionPopUp::ReplayOnLifeClicked() {
    Report("click", "life");
    // The lives system is only asked here; this method itself takes no life.
    if (Systems().LivesSystem().CanPlay()) {
        Report("life_success", "life");
        Replay(LevelReplayType::Life);
    } else {
        Report("life_fail", "life");
        HomePage().ShowLivesPopup();
    }
}

void PreLevelProgressionPopUp::Replay(LevelReplayType replayType) {
    Systems().UISystem().HideView(ViewType());
    // The cast is to a reference and throws std::bad_cast if another meta is running. The level,
    // its perks and the route must be handed over before LoadGame starts the game.
    auto& saga = dynamic_cast<SagaGatedMeta&>(Systems().MetaSystem().Meta());
    saga.LoadLevelFromScroller(_viewData.LevelId, _viewData.ReplayData.PerkCount(replayType), replayType);
    Systems().GameSystem().LoadGame();
}

} // namespace velkit
