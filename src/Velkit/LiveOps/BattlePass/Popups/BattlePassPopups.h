#pragma once

#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/Views/BaseLiveOpsClaimRewardsView.h"
#include "Velkit/LiveOps/Views/BaseLiveOpsFinishView.h"
#include "Velkit/LiveOps/Views/BaseLiveOpsInfoView.h"
#include "Velkit/LiveOps/Views/BaseLiveOpsJoinView.h"

// The small screens that open, explain and close a season.
namespace velkit {

struct BattlePassJoinViewRefs : BaseLiveOpsJoinViewRefs {
    Ref<ui::Image> BackgroundImage;
    Ref<ui::Image> Collectable;
};

/// Invites the player into the season, on every arrival at home until they join.
class BattlePassJoinView : public BaseLiveOpsJoinView<BattlePassJoinViewRefs> {
public:
    void Show(const std::any& model = {}) override;

private:
    std::int64_t RemainingTime() const override { return TheBattlePass().RemaingTime(); }
    void ShowLiveOpsView() override;
    void OnViewClose() override {}
    void OnCloseButtonClicked() override;
};

struct BattlePassInfoViewRefs : BaseLiveOpsInfoViewRefs {
    Ref<ui::Image> CollectibleIcon;
    Ref<AdaptiveText> CollectText;
};

/// Explains the pass in three steps. Its model, if any, is an `Action` for when it closes.
class BattlePassInfoView : public BaseLiveOpsInfoView<BattlePassInfoViewRefs> {
public:
    void Show(const std::any& model = {}) override;

private:
    void OnClose() override { InvokeOnce(_onClose); }

    Action _onClose;
};

struct BattlePassFinishViewRefs : BaseLiveOpsFinishViewRefs {
    Ref<ui::Image> BackgroundImage;
    Ref<BaseButton> ContinueButton;
};

/// Says that the season is over.
class BattlePassFinishView : public BaseLiveOpsFinishView<BattlePassFinishViewRefs> {
public:
    void Show(const std::any& model = {}) override;

private:
    void InitializeButtons() override;
    void OnViewClose() override {}
};

struct BattlePassClaimBankViewRefs : BaseFullScreenViewRefs {
    Ref<BaseButton> CloseButton;
    Ref<AdaptiveText> BankBalanceText;
};

/// Pays the bonus bank out.
class BattlePassClaimBankView : public BaseFullScreenView<BattlePassClaimBankViewRefs> {
public:
    void Show(const std::any& model = {}) override;
    void Hide() override;

private:
    void InitializeButtons() override;
};

struct BattlePassClaimRewardsViewRefs : BaseLiveOpsClaimRewardsViewRefs {
    Ref<AdaptiveText> TitleText;
};

/// Pays whatever was reached and left unclaimed.
class BattlePassClaimRewardView : public BaseLiveOpsClaimRewardsView<BattlePassClaimRewardsViewRefs> {
public:
    void Show(const std::any& model = {}) override;

private:
    BaseLiveOpsSystem& LiveOpsSystem() const override { return TheBattlePass(); }
    RewardSourceType SourceType() const override { return RewardSourceType::battle_pass; }
    void OnCloseView() override;
};

} // namespace velkit
