/*
 * Declares the counter for the moves mode, together with the settings that shape its digit roll
 * and its warning flash. The settings are loaded as the view is constructed, whereas the link to
 * the moves system is made only in Initialize, which must therefore come before Show.
 */
#pragma once

#include "Velkit/GameplayHud/BaseLevelView.h"
#include "Velkit/GameplayHud/Moves/MovesCounterDigit.h"
#include "Velkit/Level/Moves/MovesLevelCalculationSystem.h"

namespace velkit {

// Derives from DigitRoll so that the whole record can be passed to each digit, which keeps just
// the roll's part.
struct MovesViewConfigs : DigitRoll {
    // Seconds for one direction: 0.2 gives a flash of 0.4, there and back.
    float CounterBGWarnAnimationDuration = 0;
    Color CounterBGWarnColor;
    Color CounterBGNormalColor;
    Ease CounterBGWarnEase = Ease::OutQuad;
    Color TextNormalColor;
    Color TextWarningColor;
    FontStroke TextNormalStroke = FontStroke::None;
    FontStroke TextWarningStroke = FontStroke::None;

    RECORD_FIELDS_WITH_BASE(DigitRoll, CounterBGWarnAnimationDuration, CounterBGWarnColor, CounterBGNormalColor,
                            CounterBGWarnEase, TextNormalColor, TextWarningColor, TextNormalStroke, TextWarningStroke);
};

/// The moves left. Its digits roll with each move, and it flashes at a wasted one.
class MovesLevelView final : public BaseLevelView, public ILevelMovesView {
public:
    static MovesLevelView& Create(Node& parent);

    void Initialize() override;
    void Show() override;
    void Hide() override {}
    void ApplyTheme(ThemeType theme) override;

    void AddMoves(int moves) override;
    void DeductMove(bool isSuccessful) override;

private:
    void AddColumn(ui::Node& row);
    void UpdateMovesVisuals(bool forceImmediate);
    void PlayWarningAnimation();
    void TintTexts(Color color);
    void StrokeTexts(FontStroke stroke);

    MovesViewConfigs _movesViewConfigs = LoadConfig<MovesViewConfigs>("MovesViewConfigs");
    Ref<MovesLevelCalculationSystem> _movesSystem;
    Ref<ui::Graphic> _movesHeaderBG;
    Ref<ui::Graphic> _movesCounterInnerBG;
    Ref<ui::Graphic> _movesCounterBorder1BG;
    Ref<ui::Graphic> _movesCounterBorder2BG;
    Ref<ui::Graphic> _movesCounterWarningBG;
    /// From the left.
    std::vector<Ref<MovesCounterDigit>> _digitColumns;
    // Two for each column, the one in view and the one waiting.
    std::vector<Ref<AdaptiveText>> _digitTexts;
    // The number on display, kept here between calls to Show.
    int _movesCount = 0;
    Tween _warning;
};

} // namespace velkit
