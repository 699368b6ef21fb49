#pragma once

#include "Velkit/Rewards/GameReward.h"
#include "Velkit/Rewards/RewardViewDataObject.h"
#include "Velkit/UI/Widgets/Indicators.h"

namespace velkit {

/// An avatar inside a frame, shown instead of the icon for a profile item.
struct ProfileBPRewardItemRefs {
    Ref<ui::Node> Root;
    Ref<ui::Image> Avatar;
    Ref<ui::Image> Frame;
};

/// One reward as a picture and its amount. `widgets::RewardItem` makes one.
class RewardView : public Component {
public:
    RewardView(RewardCell& cell, ProfileBPRewardItemRefs profile) : _cell(cell), _profileBPRewardItemRefs(profile) {}

    /// For placing it, and for its `Icon` and `Amount`.
    RewardCell& Root() const { return *_cell; }

    /// The usual form: "x3" for boosters, a bare number for coins.
    void Initialize(const GameReward& reward, RewardContext rewardContext = RewardContext::Default);
    void Initialize(float amount, int itemId, const RewardViewDataObject& rewardData, bool hasRewardNameWithAmount,
                    bool hasPrefixWithBoosterAmount, bool hasPrefixWithCoinsAmount, RewardContext rewardContext);
    /// Sets only the text.
    void Initialize(float amount, const RewardViewDataObject& rewardData);
    void Show(int itemId, const RewardViewDataObject& rewardData, RewardContext rewardContext);
    /// Shows the offered avatar in the player's frame, or the player's avatar in the offered frame.
    void UpdateProfile(bool isProfile, int itemId, const RewardViewDataObject& rewardData, RewardContext rewardContext);

    /// "45m", "2hrs", "1hr 30m".
    static std::string GetLifeText(int minutes);
    static bool IsABooster(RewardType type);
    static bool IsProfileItem(RewardType type);

private:
    Ref<RewardCell> _cell;
    ProfileBPRewardItemRefs _profileBPRewardItemRefs;
};

namespace widgets {

/// Empty until it is initialised. `size` is the side of its picture.
RewardView& RewardItem(Node& parent, float size = 224);

} // namespace widgets
} // namespace velkit
