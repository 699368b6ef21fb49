#pragma once

#include "Velkit/LiveOps/PoolParty/Look/PoolPartyUserAvatar.h"
#include "Velkit/LiveOps/PoolParty/PoolPartyData.h"
#include "Velkit/UI/BaseUIView.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

struct PoolPartyMatchMakingViewRefs : BaseUIViewRefs {
    Ref<AdaptiveText> ParticipantsText;
    Ref<ui::Node> Burst;
    Ref<BaseButton> ContinueButton;
    Ref<PoolPartyUserAvatar> UserAvatar;
    std::vector<Ref<PoolPartyUserAvatar>> Avatars;
};

/// Gathers the opponents after the player has joined. Its model is a `PoolPartyData`.
class PoolPartyMatchMakingView : public BaseUIView<PoolPartyMatchMakingViewRefs> {
public:
    /// The pause before the players are counted, and the count itself; Continue answers once both are over.
    static constexpr float CountDelaySeconds = 1;
    static constexpr float CountSeconds = 1.3f;

    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;
    void AddParticipants();
    void ShowCount(int count);
    void SetReady(bool isReady);
    Routine SpawnAvatars();

    PoolPartyData _ppData;
};

} // namespace velkit
