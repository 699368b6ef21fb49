#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/BoosterType.h"
#include "puzzle/Puzzle.h"
#include "puzzle/contracts/ArrowMechanicType.h"

#include <optional>

namespace puzzle {

class ArrowsController;
class BaseArrow;
class IArrowGridHandler;
class ICameraHandler;
struct ArrowConfigs;

/// The board's side of the boosters. It chooses what a booster acts on, has the booster system play
/// the animation, and acts on the arrows as that animation reaches them. A booster with nothing to
/// act on is declined, and costs nothing.
class BoardBoosters {
public:
    BoardBoosters(ArrowsController& arrows, IArrowGridHandler& grid, ICameraHandler& camera,
                  const ArrowConfigs& configs)
        : _arrows(arrows), _grid(grid), _camera(camera), _configs(configs) {}

    /// A use from the booster bar, as the kind's entry in `FindBoardBoosterKind` says.
    void Apply(BoosterType type);
    void ApplyHint();
    void ApplyWand();
    void ApplyGridScale();
    /// False when the arrow takes no eraser.
    bool TryPlaceEraser(BaseArrow& arrow);
    /// Gives back an eraser that is still waiting for its tap.
    void DisarmEraser();
    void EndLevel() { _erasedArrowType.reset(); }

    /// How many arrow bodies the wand asks for on a board of so many.
    static int WandTargetCount(float wandArrowsRate, int arrowsOnBoard);

    int ArrowsCountPreBooster() const { return _arrowsCountPreBooster; }
    /// The kind of the arrow being erased, if one is.
    std::optional<ArrowMechanicType> ErasedArrowType() const { return _erasedArrowType; }

private:
    /// Ties a callback to the level being played.
    template <class Function> auto InLevel(Function function);
    std::vector<int> ShuffledArrowIds() const;
    void NoteArrowsCount();

    void Erase(int arrowId);
    void OnErased(BaseArrow& arrow);

    int FindHintArrow() const;
    void PlayHint(int arrowId);
    Vec3 HintButtonPosition() const;

    std::vector<WandArrowData> ChooseWandTargets(int count);
    /// One walk over the arrows; true when it claimed any.
    bool ClaimWandTargets(std::vector<WandArrowData>& targets, int count);
    void PlayWand(std::vector<WandArrowData> targets, float sizeBeforeWand);
    void MoveWandArrow(int arrowId);
    void OnWandApplied(float sizeBeforeWand);

    ArrowsController& _arrows;
    IArrowGridHandler& _grid;
    ICameraHandler& _camera;
    const ArrowConfigs& _configs;
    int _arrowsCountPreBooster = 0;
    std::optional<ArrowMechanicType> _erasedArrowType;
};

} // namespace puzzle
