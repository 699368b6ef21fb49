/*
 * Shows the moves left as a row of rolling digits beside a header, and flashes when a move is
 * wasted. The view registers itself with the moves system and then keeps its own count, which each
 * showing reads afresh and each added or spent move adjusts. Every change of the count goes
 * through one update that spreads its digits over the columns. The flash recolours the same texts
 * that the digits roll, but leaves their alpha alone.
 */
#include "Velkit/GameplayHud/Moves/MovesLevelView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Gameplay/GameplayViewThemeConfigs.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/Moves/MovesLevelSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

MovesLevelView& MovesLevelView::Create(Node& parent) {
    return Instantiate<MovesLevelView, ui::Node>(parent, "Moves", [](ui::Node& root, MovesLevelView& view) {
        view._movesCounterBorder2BG = ui::AddPanel(root.Size(560, 144), {.Radius = 52}).Stretch({0, 10, 0, -10});
        view._movesCounterBorder1BG = ui::AddPanel(root, {.Radius = 52}).Stretch();

        // Insets run left, top, right, bottom. In a root 560 wide the header spans 12 to 292 and
        // the window 304 to 548.
        auto& header = ui::AddPanel(root, {.Radius = 42}).Stretch({12, 12, 268, 12});
        view._movesHeaderBG = header;
        widgets::FaceLabel(header, Key::Common_Moves, UIColor::Blue, 64).Stretch({20, 0});

        auto& window = ui::AddPanel(root, {.Radius = 42}).Stretch({304, 12, 12, 12});
        view._movesCounterInnerBG = window;
        view._movesCounterWarningBG =
            ui::AddPanel(window, {.Tint = view._movesViewConfigs.CounterBGNormalColor, .Radius = 42}).Stretch();
        auto& digits = ui::Row(window).Stretch().Clipped();
        for (int column = 0; column < 3; ++column) {
            view.AddColumn(digits);
        }
    });
}

void MovesLevelView::AddColumn(ui::Node& row) {
    auto& column = ui::Box(row, "Digit").Size(64, 120);
    const auto addText = [&]() -> AdaptiveText& {
        // Both texts of a column join one flat list, so that tint and stroke also reach the one
        // that is out of sight.
        return *_digitTexts.emplace_back(widgets::Label(column, "", {.Size = 92, .Ink = ink::Own}).Size(80, 120));
    };
    AdaptiveText& active = addText();
    _digitColumns.emplace_back(column.Add<MovesCounterDigit>(active, addText()));
}

void MovesLevelView::Initialize() {
    // The level mode must already be the moves mode: the cast to a reference throws otherwise.
    _movesSystem = dynamic_cast<MovesLevelSystem&>(Systems().LevelSystem().LevelMode()).MovesSystem();
    _movesSystem->SetMovesView(*this);
    TintTexts(_movesViewConfigs.TextNormalColor);
    StrokeTexts(_movesViewConfigs.TextNormalStroke);
    for (const auto& column : _digitColumns) {
        column->Initialize(_movesViewConfigs);
    }
}

void MovesLevelView::Show() {
    // Takes the system's count again, and sets it without a roll, since there is no earlier number
    // to roll from.
    _movesCount = _movesSystem->GetMoves();
    UpdateMovesVisuals(true);
}

void MovesLevelView::ApplyTheme(ThemeType theme) {
    const auto& configs = Systems().ThemeSystem().GetThemeProperty(theme).Get<GameplayViewThemeConfigs>();
    _movesHeaderBG->SetTint(configs.MovesHeaderBGColor);
    _movesCounterInnerBG->SetTint(configs.MovesCounterInnerColor);
    _movesCounterBorder1BG->SetTint(configs.MovesCounterBorder1Color);
    _movesCounterBorder2BG->SetTint(configs.MovesCounterBorder2Color);
}

void MovesLevelView::AddMoves(int moves) {
    _movesCount += moves;
    UpdateMovesVisuals(false);
}

void MovesLevelView::DeductMove(bool isSuccessful) {
    --_movesCount;
    if (!isSuccessful) {
        PlayWarningAnimation();
    }
    UpdateMovesVisuals(false);
}

void MovesLevelView::UpdateMovesVisuals(bool forceImmediate) {
    const std::string digits = std::to_string(_movesCount);
    // Aligns the number to the right. With three columns, 42 starts at -1: the first column is
    // hidden, and the other two take 4 and 2.
    auto index = std::ssize(digits) - std::ssize(_digitColumns);
    for (const auto& column : _digitColumns) {
        column->SetVisible(index >= 0);
        if (index >= 0) {
            column->SetDigit(digits[index], forceImmediate);
        }
        ++index;
    }
}

void MovesLevelView::PlayWarningAnimation() {
    const MovesViewConfigs& configs = _movesViewConfigs;
    const auto blend = [this, &configs](float alarm) {
        _movesCounterWarningBG->SetTint(Lerp(configs.CounterBGNormalColor, configs.CounterBGWarnColor, alarm));
        TintTexts(Lerp(configs.TextNormalColor, configs.TextWarningColor, alarm));
    };
    const float seconds = configs.CounterBGWarnAnimationDuration;
    // A second wasted move restarts the flash, so the old one must stop before both tint the same
    // texts.
    _warning.Kill();
    // A stroke can't be blended like the colours, so it switches at once and returns when the
    // flash has faded.
    StrokeTexts(configs.TextWarningStroke);
    _warning = tween::Sequence(*this)
                   .Append(tween::Float(*this, 0, 1, seconds, blend).Ease(configs.CounterBGWarnEase))
                   .Append(tween::Float(*this, 1, 0, seconds, blend).Ease(configs.CounterBGWarnEase))
                   .OnComplete([this] { StrokeTexts(_movesViewConfigs.TextNormalStroke); });
}

void MovesLevelView::TintTexts(Color color) {
    // Their alpha belongs to the roll.
    for (const auto& text : _digitTexts) {
        text->SetRgb(color);
    }
}

void MovesLevelView::StrokeTexts(FontStroke stroke) {
    for (const auto& text : _digitTexts) {
        text->ApplyFont(stroke);
    }
}

} // namespace velkit
