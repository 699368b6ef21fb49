/*
 * Declares the replay popup together with the widgets that its layout hands to it. The layout
 * fills Routes by type, and the popup reaches its buttons and badges through that map. The model
 * is kept as a member, so a tap that comes long after Show still acts on what was offered.
 */
#pragma once

#include "Velkit/Meta/Saga/PreLevelProgressionPopupData.h"
#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets/Indicators.h"

#include <map>

namespace velkit {

struct PreLevelProgressionPopupRefs : BasePopUpViewRefs {
    /// One way of paying for the replay.
    struct Route {
        Ref<BaseButton> Button;
        Ref<Badge> Perk;
    };

    std::map<LevelReplayType, Route> Routes;
    Ref<StarRow> Stars;
    Ref<AdaptiveText> DescriptionText;
};

/// Offers the ways to play a level again that has been won before.
class PreLevelProgressionPopUp : public BasePopUpView<PreLevelProgressionPopupRefs>, public IThemeState {
public:
    void Show(const std::any& model) override;
    void ApplyTheme(ThemeType theme) override;

private:
    void InitializeButtons() override;
    void UpdateView();
    void UpdateRoute(LevelReplayType type, bool isOffered, int perkCount);
    // Throws std::out_of_range if the layout has added no route of this type.
    BaseButton& ButtonOf(LevelReplayType type) const { return *_viewRefs.Routes.at(type).Button; }

    void ReplayOnRvClicked();
    void ReplayAdShown(bool isWatched);
    void ReplayOnCoinsClicked();
    void ReplayOnLifeClicked();
    void Replay(LevelReplayType replayType);

    PreLevelProgressionPopupData _viewData;
};

} // namespace velkit
