/*
 * Fills a reward cell with an amount text and a picture. Ordinary rewards and badges use the
 * cell's icon; avatars and frames hide it and show a portrait that mixes the offered item with the
 * player's own profile. The full Initialize sets text and icon first and then lets Show and
 * UpdateProfile decide which of the two is visible.
 */
#include "Velkit/Rewards/RewardView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Localization/Durations.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/UI/Widgets/Pictures.h"

namespace velkit {
namespace {

// Three hints read "x3" with the booster prefix on, and 50 coins read "50" unless the coin prefix
// is on. Kinds that are neither, such as stars, get the bare number. A profile item reads "x1"
// whatever its amount.
std::string AmountText(RewardType type, float amount, bool prefixesBoosters, bool prefixesCoins) {
    if (RewardView::IsProfileItem(type)) {
        return "x1";
    }
    switch (type) {
    case RewardType::IncreaseTotalLives:
        return fmt::format("+{}", amount);
    case RewardType::Lives:
        return RewardView::GetLifeText(TruncateToInt(amount));
    case RewardType::NoAds:
        return Localized(Key::Game_Reward_NoAds);
    default:
        const bool hasPrefix =
            type == RewardType::Coin ? prefixesCoins : prefixesBoosters && RewardView::IsABooster(type);
        return fmt::format("{}{}", hasPrefix ? "x" : "", amount);
    }
}

/// A profile item is the same item wherever it is shown, so a context with no pictures of its own uses the default's.
Sprite OfferedPicture(const RewardViewDataObject& data, int itemId, RewardContext context) {
    const auto& contexts = data.RewardDataByContext;
    const bool hasOwn = std::ranges::find(contexts, context, &ContextualRewardData::Context) != contexts.end();
    // For profile items the id goes in where other kinds pass their amount.
    return data.GetRewardSprite(static_cast<float>(itemId), hasOwn ? context : RewardContext::Default);
}

} // namespace

void RewardView::Initialize(const GameReward& reward, RewardContext rewardContext) {
    // Throws for a kind without view data, before anything on the cell has changed.
    const RewardViewDataObject& data = Systems().RewardSystem().GetRewardData(reward.RewardType);
    Initialize(reward.Amount, reward.ItemId, data, false, true, false, rewardContext);
}

void RewardView::Initialize(float amount, int itemId, const RewardViewDataObject& rewardData,
                            bool hasRewardNameWithAmount, bool hasPrefixWithBoosterAmount,
                            bool hasPrefixWithCoinsAmount, RewardContext rewardContext) {
    std::string text = AmountText(rewardData.RewardType, amount, hasPrefixWithBoosterAmount, hasPrefixWithCoinsAmount);
    if (hasRewardNameWithAmount) {
        text += " " + BaseTextsData::GetLocalizedString(rewardData.Name);
    }
    _cell->Amount->SetText(text);
    _cell->Icon->SetSprite(rewardData.GetRewardSprite(amount, rewardContext));
    // Has to follow the icon's sprite above: for a profile item UpdateProfile replaces that
    // sprite, which was looked up by amount, with one looked up by item id.
    Show(itemId, rewardData, rewardContext);
}

void RewardView::Initialize(float amount, const RewardViewDataObject& rewardData) {
    // No prefix is added here, so three hints read "3" and not "x3". The picture and the portrait
    // stay as they were.
    const bool isLives = rewardData.RewardType == RewardType::Lives;
    _cell->Amount->SetText(isLives ? GetLifeText(TruncateToInt(amount)) : fmt::format("{}", amount));
}

void RewardView::Show(int itemId, const RewardViewDataObject& rewardData, RewardContext rewardContext) {
    UpdateProfile(IsProfileItem(rewardData.RewardType), itemId, rewardData, rewardContext);
}

void RewardView::UpdateProfile(bool isProfile, int itemId, const RewardViewDataObject& rewardData,
                               RewardContext rewardContext) {
    const ProfileBPRewardItemRefs& refs = _profileBPRewardItemRefs;
    // A badge is no part of the portrait, so it is shown by itself.
    const bool isPortrait = isProfile && rewardData.RewardType != RewardType::Badge;
    // Both are set on every call, so a view that showed an avatar before turns back correctly when
    // it is given coins.
    refs.Root->SetActive(isPortrait);
    _cell->Icon->SetActive(!isPortrait);
    if (!isProfile) {
        return;
    }
    const ProfileVisualData player = Systems().IProfileSystem().GetUserProfile();
    const Sprite offered = OfferedPicture(rewardData, itemId, rewardContext);
    // This is the picture seen for a badge. For an avatar or a frame the icon is hidden, and the
    // portrait below carries the offer.
    _cell->Icon->SetSprite(offered);
    const bool isFrame = rewardData.RewardType == RewardType::Frame;
    refs.Avatar->SetSprite(rewardData.RewardType == RewardType::Avatar ? offered : player.Avatar.Sprite);
    refs.Frame->SetSprite(isFrame ? offered : player.Frame.Sprite);
    // The player's frame takes the colour from the profile, while an offered one is shown
    // untinted. Setting it each time clears the tint of an earlier item.
    refs.Frame->SetTint(isFrame ? colors::White : player.Frame.Color);
}

std::string RewardView::GetLifeText(int minutes) {
    const TextData text = MinutesText(minutes);
    return Localized(text.Key, text.Args);
}

bool RewardView::IsABooster(RewardType type) {
    using enum RewardType;
    // `FlownItems` in the animation controller lists the same kinds; a new booster belongs in
    // both.
    constexpr std::array Boosters{TimeFreeze, Punch, Magnet, ExtraTime, Rocket, Hint, Eraser, Wand};
    return std::ranges::find(Boosters, type) != Boosters.end();
}

bool RewardView::IsProfileItem(RewardType type) {
    return type == RewardType::Avatar || type == RewardType::Frame || type == RewardType::Badge;
}

RewardView& widgets::RewardItem(Node& parent, float size) {
    RewardCell& cell = Reward(parent, "common/gift", {}, size);
    // The portrait is scaled from the cell: at 224 the box and frame are 201.6 wide and the avatar
    // 170.24, so the frame reaches past it all round. It stays hidden until UpdateProfile turns it
    // on.
    auto& profile = ui::Box(cell, "Profile").Size(size * 0.9f).At(0, size * 0.06f).Hidden();
    profile.SetAsFirstSibling();
    auto& avatar = Picture(profile, {}, size * 0.76f).Named("Avatar");
    auto& frame = Picture(profile, {}, size * 0.9f).Named("Frame");
    return cell.Add<RewardView>(cell, ProfileBPRewardItemRefs{profile, avatar, frame});
}

} // namespace velkit
