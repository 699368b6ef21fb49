/*
 * Takes a booster from the tap to its effect on the arrows. Apply finds the kind and calls its
 * starter, which picks what to act on and declines if there is nothing. Hint and wand then block
 * the UI with a tag and move the camera before they hand the booster system a data object with
 * callbacks, and these callbacks do the work on the arrows. Across such waits arrows are mostly
 * held by id and looked up again, because an arrow can leave the board in the meantime.
 */
#include "puzzle/play/BoardBoosters.h"

#include "Velkit/Booster/BaseBooster.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/render/Camera.h"

#include "puzzle/GameplayHud.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/IArrowGridHandler.h"
#include "puzzle/contracts/ICameraHandler.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/play/BoardBoosterKinds.h"
#include <algorithm>

namespace puzzle {
namespace {

// Keeps the wand worth using on small boards, where the rate alone would give one or two targets.
constexpr int MinWandTargets = 3;

void Decline() {
    Systems().BoostersSystem().DeclineActiveBooster();
}

// The action keeps a view of the tag and not its characters, so the tag's text must outlive the
// action.
Action Unblock(std::string_view tag) {
    return [tag] { UIBlockerHandler::RemoveTag(tag); };
}

} // namespace

// The callbacks capture `this` and ids of the current arrows, which mean nothing in another level.
// So they are bound to the level's scope before they are handed to the camera or the booster
// system.
template <class Function> auto BoardBoosters::InLevel(Function function) {
    return Bind(_arrows.LevelScope(), std::move(function));
}

// The ids are a copy, so a walk over them does not depend on the controller's container staying
// unchanged. The shuffle makes the first match a random one.
std::vector<int> BoardBoosters::ShuffledArrowIds() const {
    std::vector<int> ids;
    for (const auto& [id, arrow] : _arrows.Arrows()) {
        ids.push_back(id);
    }
    Rng().Shuffle(ids);
    return ids;
}

// Has to run before the booster acts, while the arrows it will remove are still counted.
void BoardBoosters::NoteArrowsCount() {
    _arrowsCountPreBooster = static_cast<int>(_arrows.Arrows().size());
}

void BoardBoosters::Apply(BoosterType type) {
    const BoardBoosterKind* kind = FindBoardBoosterKind(type);
    if (!kind) {
        // Armed and never applied, it would hold the level paused.
        Log::Error("The board cannot apply the booster {}, and gives it back", type);
        Decline();
        return;
    }
    // The time freeze and the eraser have no starter and do nothing here. The eraser stays armed
    // until TryPlaceEraser or DisarmEraser.
    if (kind->Apply) {
        (this->*kind->Apply)();
    }
}

bool BoardBoosters::TryPlaceEraser(BaseArrow& arrow) {
    if (!arrow.CanApplyBooster(BoosterType::Eraser)) {
        return false;
    }
    // The tag goes up before the booster runs and stays through the whole animation, until
    // OnErased takes it down.
    UIBlockerHandler::AddTag(UIBlockerTag::EraserBooster);
    arrow.ShowEraserFeedback();
    EraserApplicationData data;
    data.OnEraserPlaced = InLevel([this](int arrowId) { Erase(arrowId); });
    data.TargetArrow = arrow;
    Systems().SoundSystem().PlaySoundEffect(SoundType::EraserIn);
    Systems().BoostersSystem().ApplyBooster(BoosterType::Eraser, data);
    return true;
}

void BoardBoosters::DisarmEraser() {
    // Decline acts on whichever booster is active, so without this check another booster in use
    // would be given back.
    if (Systems().BoostersSystem().IsBoosterActive() == BoosterType::Eraser) {
        Decline();
    }
}

void BoardBoosters::Erase(int arrowId) {
    BaseArrow* arrow = _arrows.GetBaseArrow(arrowId);
    if (!arrow) {
        return;
    }
    // Set before the arrow starts to go and cleared at the very end of OnErased, so that code run
    // by the removal or by the completion check can still ask for the type.
    _erasedArrowType = arrow->MechanicType();
    NoteArrowsCount();
    arrow->ApplyEraser(arrowId, InLevel([this](BaseArrow& erased) { OnErased(erased); }));
}

void BoardBoosters::OnErased(BaseArrow& arrow) {
    _arrows.OnArrowErased();
    // The arrow has to be out of the controller before TryToCompleteLevel runs, or the check would
    // still see it on the board.
    _arrows.RemoveArrow(arrow);
    UIBlockerHandler::RemoveTag(UIBlockerTag::EraserBooster);
    _arrows.TryToCompleteLevel();
    _erasedArrowType.reset();
}

void BoardBoosters::ApplyHint() {
    // The search comes first, so a decline at this point has no count and no tag to undo.
    const int arrowId = FindHintArrow();
    if (arrowId < 0) {
        Decline();
        return;
    }
    NoteArrowsCount();
    UIBlockerHandler::AddTag(UIBlockerTag::HintBooster);
    const Action play = InLevel([this, arrowId] { PlayHint(arrowId); });
    // With a fixed maximum zoom the camera pans to the arrow's first body, otherwise it zooms out.
    // Either way PlayHint is handed to the camera as the callback of that move.
    if (_camera.IsUsingFixedMaxZoom()) {
        BaseArrow& arrow = *_arrows.GetBaseArrow(arrowId);
        _camera.PanToTargetPosition(arrow.GetPropPosition(arrow.GetArrowIds().front()), play);
    } else {
        _camera.ZoomOutForBooster(play);
    }
}

int BoardBoosters::FindHintArrow() const {
    // A booster would take a growing arrow out of its spawn, which then never completes.
    if (_arrows.IsSpawning()) {
        return -1;
    }
    for (const int id : ShuffledArrowIds()) {
        if (_arrows.GetBaseArrow(id)->CanApplyBooster(BoosterType::Hint)) {
            return id;
        }
    }
    return -1;
}

void BoardBoosters::PlayHint(int arrowId) {
    // The arrow may have left by itself while the camera moved.
    BaseArrow* arrow = _arrows.GetBaseArrow(arrowId);
    // The same test as in FindHintArrow, made again after the camera move. The tag is already up
    // by now, so it has to come down before the decline.
    if (!arrow || !arrow->CanApplyBooster(BoosterType::Hint)) {
        UIBlockerHandler::RemoveTag(UIBlockerTag::HintBooster);
        Decline();
        return;
    }
    HintApplicationData data;
    data.ParticleStartPosition = HintButtonPosition();
    // One arrow can consist of several bodies with an id each, and each id gets its own particle
    // target.
    for (const int id : arrow->GetArrowIdsForBooster(BoosterType::Hint)) {
        data.ParticleEndPositionsByArrowId.emplace_back(id, arrow->GetParticleStrikePosition(id));
    }
    data.CamOrthoSize = _camera.GetCameraDefaultSize();
    data.HintCallback = InLevel([this](int id) {
        if (BaseArrow* hinted = _arrows.GetBaseArrow(id)) {
            hinted->ShowHint(id);
        }
    });
    data.AppliedCallback = InLevel(Unblock(UIBlockerTag::HintBooster));
    Systems().BoostersSystem().ApplyBooster(BoosterType::Hint, data);
}

// The particles fly in the board's world while the button is placed by the UI camera. The position
// therefore goes through screen space, with the UI depth dropped. Without a HUD or a button, the
// particles start at the camera's position.
Vec3 BoardBoosters::HintButtonPosition() const {
    IGameplayView* hud = FindGameplayView();
    const Node* button = hud ? hud->GetBoosterUseView(BoosterType::Hint) : nullptr;
    if (!button) {
        return _camera.GetCameraPosition();
    }
    const Vec3 onScreen = Systems().UISystem().GetUICamera().WorldToScreen(button->Position());
    return _camera.GetCamera()->ScreenToWorld({onScreen.x, onScreen.y, 0.0f});
}

// With a rate of 0.2, 40 arrows give 8 targets, while 10 arrows give 2, which is raised to 3. The
// result can exceed the number of arrows on the board, so callers must accept fewer targets.
int BoardBoosters::WandTargetCount(float wandArrowsRate, int arrowsOnBoard) {
    return std::max(MinWandTargets, RoundToInt(wandArrowsRate * static_cast<float>(arrowsOnBoard)));
}

void BoardBoosters::ApplyWand() {
    const int count = WandTargetCount(_configs.WandArrowsRate, static_cast<int>(_arrows.Arrows().size()));
    // While arrows are spawning the list is left empty, which leads to the same decline as a board
    // with no target.
    const auto targets = _arrows.IsSpawning() ? std::vector<WandArrowData>{} : ChooseWandTargets(count);
    if (targets.empty()) {
        Decline();
        return;
    }
    NoteArrowsCount();
    UIBlockerHandler::AddTag(UIBlockerTag::WandBooster);
    // Read before the zoom out, because OnWandApplied compares with it and returns to it.
    const float size = _camera.GetCamera()->OrthographicSize();
    _camera.ZoomOutForBooster(InLevel([this, targets, size] { PlayWand(targets, size); }));
}

// The snapshot must precede the first claim, since claims take arrows off the grid, and the revert
// must follow the last one, so that later walks see the tunnels as earlier claims left them. A
// walk that claims nothing ends the loop, so a count larger than the board can give still
// terminates.
std::vector<WandArrowData> BoardBoosters::ChooseWandTargets(int count) {
    std::vector<WandArrowData> targets;
    _grid.SnapshotTunnels();
    // Each claimed arrow frees its cells, so another walk may find arrows that the last one could not take.
    bool mayFindMore = true;
    while (mayFindMore && std::ssize(targets) < count) {
        mayFindMore = ClaimWandTargets(targets, count);
    }
    _grid.RevertTunnelsToSnapshot();
    return targets;
}

bool BoardBoosters::ClaimWandTargets(std::vector<WandArrowData>& targets, int count) {
    const size_t countBefore = targets.size();
    for (const int arrowId : ShuffledArrowIds()) {
        // A claimed arrow is no longer interactable, so it is not taken twice.
        BaseArrow& arrow = *_arrows.GetBaseArrow(arrowId);
        if (arrow.IsMoving() || !arrow.CanApplyBooster(BoosterType::Wand)) {
            continue;
        }
        _arrows.ForceRemoveFromGrid(arrowId);
        // The count is of bodies and not of arrows, and an arrow is claimed whole. With 2 of 3
        // targets found, an arrow of two bodies brings the list to 4.
        for (const int id : arrow.GetArrowIdsForBooster(BoosterType::Wand)) {
            targets.push_back({id, arrow.GetParticleStrikePosition(id)});
        }
        if (std::ssize(targets) >= count) {
            break;
        }
    }
    return targets.size() > countBefore;
}

void BoardBoosters::PlayWand(std::vector<WandArrowData> targets, float sizeBeforeWand) {
    // While the camera drew back the wand may have been declined (another booster's end declines the one in use) and
    // tapped again: of the two on their way only one is paid for, and the one that is already at work is it.
    if (const IBoosterSystem& boosters = Systems().BoostersSystem();
        std::ranges::count(boosters.Boosters(), BoosterType::Wand) > 0 &&
        boosters.GetBooster(BoosterType::Wand).IsExecuting()) {
        return;
    }
    if (!_arrows.AnyArrowLeftOnBoard()) {
        UIBlockerHandler::RemoveTag(UIBlockerTag::WandBooster);
        Decline();
        return;
    }
    Systems().SoundSystem().PlaySoundEffect(SoundType::Wand);
    WandApplicationData data;
    data.OnParticleReach = InLevel([this](int arrowId) { MoveWandArrow(arrowId); });
    data.CameraPosition = _camera.GetCameraPosition();
    data.CameraDefaultSize = _camera.GetCameraDefaultSize();
    data.GridSize = _grid.GetGridSize();
    data.ArrowsData = std::move(targets);
    // The old camera size travels with the callback, so no member has to hold it between uses.
    data.AppliedCallback = InLevel([this, sizeBeforeWand] { OnWandApplied(sizeBeforeWand); });
    Systems().BoostersSystem().ApplyBooster(BoosterType::Wand, data);
}

void BoardBoosters::MoveWandArrow(int arrowId) {
    // An arrow that has gone before its particle lands is skipped, and no stepping starts for its
    // id.
    if (BaseArrow* arrow = _arrows.GetBaseArrow(arrowId)) {
        arrow->ApplyWand(arrowId);
        _arrows.StartStepping(arrowId);
    }
}

void BoardBoosters::OnWandApplied(float sizeBeforeWand) {
    const Action unblock = InLevel(Unblock(UIBlockerTag::WandBooster));
    // The exact comparison of floats works because the old size was read from this same camera: if
    // the size never changed, the two are equal. With no zoom to wait for, the block is lifted at
    // once.
    if (_camera.IsUsingFixedMaxZoom() && _camera.GetCamera()->OrthographicSize() != sizeBeforeWand) {
        _camera.ZoomIn(sizeBeforeWand, _configs.WandZoomInDelay, unblock);
    } else {
        unblock();
    }
}

void BoardBoosters::ApplyGridScale() {
    GridScaleApplicationData data;
    data.IsBoosterActive = _arrows.AreGridPathsVisible();
    // The callback reads the visibility again when it runs and flips that value, while
    // IsBoosterActive carries the state at the time of the tap.
    data.AppliedCallback = InLevel([this] { _arrows.ActiveGridPaths(!_arrows.AreGridPathsVisible()); });
    NoteArrowsCount();
    Systems().BoostersSystem().ApplyBooster(BoosterType::GridScale, data);
}

} // namespace puzzle
