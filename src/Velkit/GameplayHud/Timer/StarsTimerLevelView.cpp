/*
 * Shows the time left as a shrinking bar with three stars placed along it. `Initialize` creates
 * the stars from the level mode's percentages, so it has to run before `Show`, `ApplyTheme` or any
 * call from the star system. Ticks move only the fill; stars change when the star system reports a
 * loss or a reset, or when time is added.
 */
#include "Velkit/GameplayHud/Timer/StarsTimerLevelView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Gameplay/GameplayViewThemeConfigs.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"

namespace velkit {

StarsTimerLevelView& StarsTimerLevelView::Create(Node& parent) {
    return Instantiate<StarsTimerLevelView, ui::Node>(
        parent, "StarTimer", [](ui::Node& root, StarsTimerLevelView& view) {
            const float length = std::abs(view._viewConfigs.ProgressEndPosX - view._viewConfigs.ProgressStartPosX);
            view._timerBar = widgets::Progress(root, {length + 12, 60});
            view.AddFreezeBar(root);
        });
}

void StarsTimerLevelView::Initialize() {
    BaseLevelTimerView::Initialize();
    _starSystem = dynamic_cast<StarTimerLevelSystem&>(Systems().LevelSystem().LevelMode());
    const float end = _viewConfigs.ProgressEndPosX;
    const float length = std::abs(end - _viewConfigs.ProgressStartPosX);
    for (std::size_t index = 0; index < _stars.size(); ++index) {
        auto& node = ui::Box(*_timerBar, fmt::format("Star{}", index + 1));
        _stars[index] = node.Add<StarsTimerView>(node, 132);
        // Measured back from the end: with ends at -200 and 200, a star at 25 percent stands at
        // 200 - 400 * 25 / 100 = 100.
        _stars[index]->Initialize(end - length * _starSystem->StarPointsPercentage().at(index) / 100, _viewConfigs);
    }
    // Registered once the stars exist, because `StarLost` and `ResetStars` use them directly.
    _starSystem->SetLevelStarView(*this);
}

void StarsTimerLevelView::Show() {
    for (const auto& star : _stars) {
        star->Show();
    }
    _timerBar->Fill->SetFillAmount(1);
    BaseLevelTimerView::Show();
}

void StarsTimerLevelView::ApplyTheme(ThemeType theme) {
    _timerBar->SetTint(Systems().ThemeSystem().GetThemeProperty(theme).Get<GameplayViewThemeConfigs>().BarBg);
    for (const auto& star : _stars) {
        star->ApplyTheme();
    }
}

void StarsTimerLevelView::ShowTime() {
    const float allowed = LevelTimer().TimeAllowed();
    // A level with no time allowed gets an empty bar instead of a division by zero.
    _timerBar->Fill->SetFillAmount(allowed > 0 ? LevelTimer().Time() / allowed : 0);
}

void StarsTimerLevelView::ResetStars() {
    for (const auto& star : _stars) {
        star->SetStarFillState(true);
    }
}

void StarsTimerLevelView::OnExtendTime() {
    _timerBarBump.Kill();
    // The yoyo returns to the scale it started from, so a second extension in the middle of a bump
    // would otherwise leave the widget enlarged.
    GetNode().SetLocalScale(1);
    _timerBarBump = tween::Scale(GetNode(), _viewConfigs.TimerBarScaleUp, _viewConfigs.TimerBarScaleUpDuration)
                        .Ease(_viewConfigs.TimerBarScaleUpEase)
                        .Loops(2, LoopType::Yoyo);
    for (std::size_t index = 0; index < _stars.size(); ++index) {
        // Only a lost star whose limit is still ahead comes back: with a limit of 40 it returns at
        // 35 passed, but not at 40.
        if (LevelTimer().TimePassed() < _starSystem->StarPointsTime().at(index) && !_stars[index]->IsStarActive()) {
            _stars[index]->StarGained();
        }
    }
}

} // namespace velkit
