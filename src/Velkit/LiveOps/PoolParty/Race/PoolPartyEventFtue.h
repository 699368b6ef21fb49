#pragma once

#include "Velkit/LiveOps/PoolParty/Look/PoolPartyUserAvatar.h"
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyEventFloater.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// The race screen, as its walkthrough sees it.
class IPoolPartyTutorial {
public:
    virtual ~IPoolPartyTutorial() = default;
    /// The walkthrough shows its own copy of the prize.
    virtual void TutorialRewardActived() = 0;
    virtual void TutorialRewardDeactivated() = 0;
};

/// Dims the race screen the first time it opens, and lights up the start, a stone and the prize, one for each tap.
class PoolPartyEventFtue : public Component {
public:
    /// In the order in which they are shown.
    std::vector<Ref<ui::Node>> TutorialObjectsRect;
    std::vector<Ref<ui::Node>> ObjectsToOffForFtue;
    std::vector<Ref<PoolPartyUserAvatar>> Avatars;
    Ref<PoolPartyUserAvatar> UserAvatar;
    Ref<PoolPartyEventFloater> Floater;

    void Initialize(IPoolPartyTutorial& tutorial);
    /// Does nothing when it has been begun before.
    void PlayFtue();
    void OnButtonPressed();

private:
    void ShowFloater();
    void FtueCompleted();
    void ChangesObjectsToOffForFtueState(bool state);

    /// True means that it has yet to be shown.
    DBBool _dbIsFtueCompleted{"PoolPartyFtuePending"};
    Ref<IPoolPartyTutorial> _poolPartyTutorial;
    std::size_t _currentIndex = 0;
};

} // namespace velkit
