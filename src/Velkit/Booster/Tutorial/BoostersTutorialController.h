#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Booster/BoostersTutorialDataModel.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// A board with slots for a tutorial to point at.
class IBoostersTutorial {
public:
    virtual ~IBoostersTutorial() = default;

    virtual Vec3 GetPositionAgainstSlotID(int id) const = 0;
};

/// Which slots a booster's tutorial should use.
struct BoosterPlacementHelper {
    static int GetSuperWaterCanPlacement() { return 0; }
    static int GetWaterCanPlacement() { return 0; }
    static std::vector<int> GetSwapSlotsPlacement() { return {}; }
};

/// The kit's timed booster tutorial, for games with slots. Quivarn teaches its boosters from the bar instead.
class BoostersTutorialController : public Object {
public:
    /// The host may be null.
    void InitializeBoostersTutorial(Ref<IBoostersTutorial> tutorial);
    bool IsBoostersTutorialActive() const { return _isBoostersTutorialActive; }

    void SetBoosterToTutorialState(BoosterType type);
    void ShowTutorial(const BoostersTutorialDataModel& data);
    void BoosterApplicationTutorialComplete();
    void StopBoosterTutorialCR() { _routine.Stop(); }
    BoostersTutorialDataModel GetBoosterTutorialDataModel();

    // These load and store which tutorials were shown.
    void GetBoostersTutorialShownState();
    void SetBoostersTutorialShownState();

private:
    static constexpr int BoosterTutorialFTUEStartDelay = 1;
    static constexpr int BoosterTutorialStartDelay = 3;

    Routine RunTutorial(BoostersTutorialDataModel data);
    void MarkShown();

    DBString _dbBoostersTutorialShownState{"BoostersTutorialShownState"};
    /// By the booster's name.
    OrderedMap<std::string, bool> _boostersTutorialShownState;
    Ref<IBoostersTutorial> _boostersTutorial;
    BoosterType _tutorialType = BoosterType::None;
    RoutineHandle _routine;
    bool _forceApplyTutorial = false;
    bool _isBoostersTutorialActive = false;
};

} // namespace velkit
