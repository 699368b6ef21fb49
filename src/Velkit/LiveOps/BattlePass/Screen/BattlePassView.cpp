/*
 * Runs the battle pass screen, which keeps a row for each tier from 0 up and plays the progress
 * made since it was last seen. Show themes the rows, may start the tutorial, then hands
 * ShowTierAnimation a start time from which the bars, cards, bank and scroll are timed. Claims and
 * floaters come back from the rows; a claim is put to the access system first, and effects follow
 * if it is accepted. _isTutorialInProgress changes several of these paths: it holds back row 0,
 * the automatic scrolling and the tier lines.
 */
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassView.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassEffects.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Utility/Utility.h"

namespace velkit {
namespace {

/// For the backdrop to drift by one tile.
constexpr float PatternSeconds = 50;

} // namespace

TextData BattlePassTimerText(std::int64_t seconds) {
    return seconds > 0 ? Utility::GetTimeInDaysFormat(seconds) : TextData(Key::Common_Completed);
}

void BattlePassView::Initialize() {
    BaseFullScreenView::Initialize();
    TheBattlePass().SetBattlePassView(*this);
    _viewRefs.RewardAnimationController->Initialize();
    _viewRefs.Floater->Initialize();
    _viewRefs.Tutorial->Initialize(*this);
    _viewRefs.BankView->Initialize(Access(), *this);
    UpdateSeasonData();
}

void BattlePassView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] {
        Close();
        // Home's queue opens the screen only through its invitation; opened from the button, the screen leaves the
        // queue to whatever is out.
        Systems().PopupSystem().ViewClosed({Views::BattlePassJoinView});
    });
    const Action explain = [] { Systems().UISystem().ShowView({Views::BattlePassInfoView}); };
    OnTap(_viewRefs.InfoButton, explain);
    OnTap(_viewRefs.ItemView->Refs.InfoButton, explain);
    OnTap(_viewRefs.BuyButton, [this] { ShowBattlePassOffer(); });
}

void BattlePassView::UpdateSeasonData() {
    // Rows run from 0 to lastTier, so 10 tiers need 11 rows. A later season of 8 destroys two rows
    // and one of 12 adds two.
    const int lastTier = Access().NumberOfTiers();
    while (std::ssize(_tierViews) > lastTier + 1) {
        _tierViews.back()->GetNode().Destroy();
        _tierViews.pop_back();
    }
    while (std::ssize(_tierViews) <= lastTier) {
        _tierViews.emplace_back(BattlePassTierView::Create(*_viewRefs.Tiers));
    }
    for (int tier = 0; tier <= lastTier; ++tier) {
        _tierViews[tier]->Initialize({*this, tier});
    }
    _viewRefs.Scroll->SetLastTier(lastTier);
}

void BattlePassView::Reinitialize(int) {
    UpdateSeasonData();
    // Rows created just now have no season colours yet, so the theme comes second.
    ApplySeasonalTheme();
}

void BattlePassView::ApplySeasonalTheme() {
    const BattlePassSeasonalThemeConfigs look = TheBattlePass().ScreenLook();
    _viewRefs.Dress(look);
    _viewRefs.ItemView->ApplySeasonalTheme(look);
    _viewRefs.BankView->ApplySeasonalTheme(look);
    _viewRefs.Tutorial->ApplySeasonalTheme(look);
    for (const auto& row : _tierViews) {
        row->ApplySeasonalTheme(look);
    }
}

void BattlePassView::Show(const std::any& model) {
    _viewData = ModelOr<BattlePassViewData>(model);
    BaseFullScreenView::Show(model);
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
    _viewRefs.CurrencyView->Show(CurrencyViewData{});
    // The offset runs from 0 to 1 and starts over, which is one whole tile, so the jump back does
    // not show.
    tween::Float(WhileShown(), 0, 1, PatternSeconds,
                 [this](float drift) { _viewRefs.BgPattern->SetTileOffset(Vec2(drift)); })
        .Ease(Ease::Linear)
        .Loops(tween::Forever);

    ApplySeasonalTheme();
    // The tutorial waits for the first gift to be claimed, so it cannot start without one.
    if (TheBattlePass().CanShowTutorial() && !Access().GetTierState(0).FreeRewardClaimState) {
        // Must come before ShowTierAnimation, which leaves out row 0 and the scroll while the flag
        // is set.
        StartTutorial();
    }
    ShowTierAnimation(_viewRefs.ItemView->Show(Access()));
    Tick();
    if (_viewData.IsPurchased) {
        // Comes last because unlocking resets the premium cards' motion and replaces the badge
        // pops queued just above.
        BattlePassPurchased();
    }
}

void BattlePassView::Hide() {
    BaseFullScreenView::Hide();
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
    _viewRefs.CurrencyView->Hide();
    _viewRefs.Floater->Hide();
    _viewRefs.Tutorial->Deactivate();
    // A tutorial cut short by hiding must not leave the next Show with row 0 and the scroll held
    // back.
    _isTutorialInProgress = false;
    InvokeOnce(_viewData.Callback);
}

void BattlePassView::AnimateIn() {
    tween::Scale(_viewRefs.ContainerRect, 1, 0.2f).From(1.02f).Ease(Ease::OutBack).Unscaled();
}

void BattlePassView::Tick() {
    _viewRefs.TimerText->SetTextData(BattlePassTimerText(TheBattlePass().RemaingTime()));
    SetBuyButtonState();
}

void BattlePassView::SetBuyButtonState() {
    const bool isBought = IsPassPurchased();
    const bool isOnSale = !isBought && TheBattlePass().CanShowBattlePassOffer();
    BaseButton& buy = *_viewRefs.BuyButton;
    buy.Label->SetKey(isBought ? Key::BattlePassView_Activated : Key::BattlePassView_Activate);
    buy.SetColor(isBought ? UIColor::Purple : isOnSale ? UIColor::LightOrange : UIColor::Grey);
    buy.SetInteractable(isOnSale);
}

void BattlePassView::ShowTierAnimation(float progressTime) {
    const float rowSeconds = BattlePassViewConfigs::Get().TierProgressDuration;
    const int points = Access().CurrentProgress();
    const int seen = Access().PreviousProgress();
    const auto isNew = [=](const BattlePassTierView& row) {
        // True when the row's span overlaps the points gained. With 50 seen and 250 now, the rows
        // for 0 to 100, 100 to 200 and 200 to 300 are new, while 300 to 400 is not.
        return seen < points && row.PreviousTarget() < points && seen < row.Target();
    };
    // The tutorial shows tier 0 in its own time.
    const auto rows = std::span(_tierViews).subspan(_isTutorialInProgress ? 1 : 0);

    float delay = progressTime;
    bool isFullProgress = false;
    for (const auto& row : rows) {
        const bool animates = isNew(*row) || _viewData.IsFirstOpen;
        // Stays true once a tier completes, so the rows after it, the current tier among them,
        // know to animate their lines.
        isFullProgress |= animates && points >= row->Target();
        row->Show(points, seen, animates, delay, _isTutorialInProgress, isFullProgress);
        // New rows queue one after another. Starting at 1 with 0.5 seconds a row, three of them
        // begin at 1, 1.5 and 2, and the cards follow at 2.6. On first open the other rows animate
        // without adding time.
        delay += isNew(*row) ? rowSeconds : 0;
    }
    for (const auto& row : rows) {
        row->ShowButtons(points, isNew(*row) || _viewData.IsFirstOpen, delay + 0.1f);
    }
    ShowBank(delay);
    if (!_isTutorialInProgress) {
        ScrollView(progressTime + rowSeconds + 0.2f, delay - progressTime, isFullProgress);
    }
}

void BattlePassView::ShowBank(float delay) {
    const int seen = Access().PreviousBankProgress();
    const int gained = Access().CurrentBankProgress() - seen;
    _viewRefs.BankView->Show(gained > 0, delay + BattlePassViewConfigs::Get().BankProgressCurrencyAnimationDelay);
    // The flight plays when the gain fills a bank step: with a target of 100, a step at 70 and 40
    // gained make 110, while 20 gained make 90 and play nothing.
    if (gained > 0 && Access().ProgressInBankStep(seen) + gained >= Access().BankTarget()) {
        battlepass::After(WhileShown(), delay - 0.1f, [this] {
            CurrencyAnimationData flight = _viewRefs.BankView->GetCurrencyAnimationData();
            flight.StartPosition = _viewRefs.ItemView->Refs.Face->Position();
            _viewRefs.RewardAnimationController->PlayCustomCurrencyAnimation(flight);
        });
    }
}

void BattlePassView::ScrollView(float delay, float duration, bool isFullProgress) {
    TierScroll& scroll = *_viewRefs.Scroll;
    if (!Access().IsNewProgressMade()) {
        scroll.AnimateToTier(Access().HasUnclaimedRewards(true) ? Access().GetFirstUncliamedTier() : CurrentTier());
        return;
    }
    scroll.SnapToTier(isFullProgress ? PreviousTier() : CurrentTier());
    if (isFullProgress) {
        scroll.ScrollToTier(CurrentTier() - 0.5f, delay, duration, Ease::Linear);
    }
    // Marks the progress as seen, so it must follow the reads of PreviousTier here and in the
    // rows.
    Access().SetBattlePassPreviousProgress();
}

bool BattlePassView::TryClaimReward(int id, const GameReward& reward, RewardAccessType rewardAccessType,
                                    Vec3 position) {
    if (!Access().TryClaimReward(id, reward, rewardAccessType)) {
        return false;
    }
    _viewRefs.Floater->Hide();

    const auto& configs = BattlePassViewConfigs::Get();
    if (!_isTutorialInProgress) {
        const int next = Access().GetNearestUnclaimedTier(id);
        // The time grows with the distance up to a cap: at 0.2 a tier and a cap of 1, three tiers
        // take 0.6 seconds and eight take 1. The scroll waits TotalDuration for the reward's pop
        // to end.
        const float seconds =
            std::min(configs.ClaimTierScrollDuration * std::abs(id - next), configs.MaxClaimTierScrollDuration);
        _viewRefs.Scroll->ScrollToTier(next, configs.TotalDuration, seconds, configs.ClaimTierScrollEase);
    } else if (id == 0) {
        // In the tutorial the first gift leads to the info button instead of a scroll, and tier 1
        // now gets the lines that Show left off, provided the season has a tier 1.
        _viewRefs.Tutorial->ShowTutorialStep(*_viewRefs.ItemView->Refs.InfoButton);
        if (_tierViews.size() > 1) {
            _tierViews[1]->AnimateLines(0, true);
        }
    }
    if (reward.RewardType == RewardType::Coin) {
        FlyCoins(TruncateToInt(reward.Amount), position);
    }
    return true;
}

void BattlePassView::FlyCoins(int amount, Vec3 from) {
    _viewRefs.RewardAnimationController->AnimateCurrencyViewInAndOut();
    _viewRefs.RewardAnimationController->PlayCurrencyAnimation(
        {.Count = amount, .StartPos = from, .IsWorldPosition = true});
}

void BattlePassView::ShowFloater(int target, bool isRewardClaimed, RewardAccessType rewardAccessType, Node& source,
                                 FloaterNotchPosition floaterNotchPosition) {
    const auto& configs = BattlePassViewConfigs::Get();
    // Left standing for a premium reward while the pass is unbought, unless it is reached and
    // claimed.
    LocalizedTextKeys text = configs.PremiumUnreachedRewardText;
    if (IsReached(target) && isRewardClaimed) {
        text = configs.RewardClaimedText;
    } else if (rewardAccessType == RewardAccessType::Regular || IsPassPurchased()) {
        text = configs.RegularUnreachedRewardText;
    }
    ShowFloater(TheBattlePass().Look().AboutCollectable(text), source, floaterNotchPosition);
}

void BattlePassView::ShowFloater(const TextData& text, Node& source, FloaterNotchPosition floaterNotchPosition) {
    _viewRefs.Floater->Show(text, source, floaterNotchPosition, true);
}

void BattlePassView::ShowBattlePassOffer() {
    Systems().UISystem().ShowView({Views::BattlePassPurchaseView, Ref<IBattlePassPurchaseListener>(*this)});
}

void BattlePassView::BattlePassPurchased() {
    SetBuyButtonState();
    battlepass::Boop(*this, *_viewRefs.BuyButton, 1.15f, 0.4f);
    battlepass::After(WhileShown(), 0.05f, [this] { _viewRefs.Confetti->Play(); });

    // Rows unlock in turn and the bank after them: three rows at 0.1 apart start at 0, 0.1 and
    // 0.2, the bank at 0.4.
    float delay = 0;
    for (const auto& row : _tierViews) {
        row->UnlockPremiumRewards(delay);
        delay += BattlePassViewConfigs::Get().DelayBetweenUnlocks;
    }
    _viewRefs.BankView->UnlockBank(delay + 0.1f);
}

void BattlePassView::StartTutorial() {
    _isTutorialInProgress = true;
    _viewRefs.Scroll->SnapToTier(0);
    _viewRefs.Tutorial->ActivateTutorial();
    // The bar fills from 0.3 to 0.7 seconds, the badges pop until 1, and the first step points at
    // the free card at 1.1.
    _tierViews.front()->SetupForTutorial(0.3f, 0.7f);
    battlepass::After(WhileShown(), 1.1f,
                      [this] { _viewRefs.Tutorial->ShowTutorialStep(_tierViews.front()->FreeCard()); });
}

void BattlePassView::TutorialStepTwoExecuted() {
    _viewRefs.Tutorial->ShowTutorialStep(_tierViews.front()->PremiumCard());
}

void BattlePassView::TutorialCompleted() {
    // From here on claims scroll the list again.
    _isTutorialInProgress = false;
    if (!IsPassPurchased()) {
        ShowBattlePassOffer();
    }
}

} // namespace velkit
