#pragma once

#include "puzzle/Puzzle.h"
#include "puzzle/contracts/ArrowDirection.h"

namespace engine {
class SpriteRenderer;
}

namespace puzzle {

struct GridConfigs;

/// A cell that an arrow or a tunnel covers. Once freed it shows a dot.
class Tile : public Component {
public:
    /// The template.
    static Tile& Create(Node& parent);

    void Initialize(int columns, int index, int assignedId);
    void ReleaseTile();

    /// The arrow or tunnel on the cell, or -1.
    int AssignedId() const { return _assignedId; }
    bool IsOccupied() const { return _assignedId >= 0; }

    /// Swaps the dot for the sparkle of the level-complete wave.
    void ChangeToCompleteState();
    Color GetColor() const;
    void SetColor(Color color);
    void ApplyTheme(Color tileColor) { SetColor(tileColor); }

    void TurnOnState() { SetIndicatorState(true); }
    void TurnOffState() { SetIndicatorState(false); }
    void SetIndicatorState(bool on);
    void SetInidicatorDirection(ArrowDirection direction);

    void ResetState();
    void PositionTile(int columns, int index);

private:
    Ref<SpriteRenderer> _indicatorSprite;
    const GridConfigs* _gridConfigs = nullptr;
    int _assignedId = -1;
};

} // namespace puzzle
