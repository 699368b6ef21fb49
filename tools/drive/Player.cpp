#include "drive/Player.h"

#include "app/Tappable.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/HitTest.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/play/ArrowsController.h"

namespace drive {
namespace {

using puzzle::BaseArrow;

/// The names of the buttons that lead on towards a level, the most wanted first.
/// Last come the ways out of a sheet or a page that a player opened on the way.
constexpr std::string_view OnwardButtons[] = {"Use",    "Next",    "Continue", "Claim",  "Collect", "Ok",
                                              "Accept", "Play",    "Start",    "Retry",  "Close",   "Skip",
                                              "Back",   "Overlay", "Allow",    "Cancel", "Home"};

constexpr float HoldSeconds = 3;
/// How long a player gives what they pressed to answer before looking again, and how long they look at a screen
/// that offers nothing to press: the pace of the way to a level, which asks again each time.
constexpr float AnswerSeconds = 0.5f;
constexpr float LookSeconds = 0.25f;

puzzle::ArrowsController* Board() {
    auto* game = puzzle::FindQuivarnController();
    return game ? game->GameRefs().ArrowsController.Get() : nullptr;
}

Vec2 ScreenSize() {
    return Vec2(Engine::Current().ScreenSize());
}

std::vector<std::pair<int, BaseArrow*>> StandingArrows() {
    const auto* board = Board();
    return board ? app::StandingArrows(*board) : std::vector<std::pair<int, BaseArrow*>>{};
}

} // namespace

std::vector<Player::ArrowInfo> Player::Arrows() const {
    std::vector<ArrowInfo> arrows;
    for (const auto& [id, arrow] : StandingArrows()) {
        const Vec3 head = arrow->GetHeadPosition(id);
        arrows.push_back({id,
                          NameOf(arrow->MechanicType()),
                          {RoundToInt(head.x), RoundToInt(head.z)},
                          NameOf(arrow->GetArrowDirection(id)),
                          arrow->CanExit()});
    }
    return arrows;
}

std::string Player::TargetAt(Vec2 point) const {
    // Each is where the finger goes on it, to the pixel.
    constexpr float Slack = 1;
    for (ui::Button* button : ui::TappableButtons()) {
        if (const auto at = ui::FindTapPoint(*button); at && glm::distance(*at, point) < Slack) {
            return "button:" + app::ButtonLabel(*button);
        }
    }
    if (IsBoardReady()) {
        for (const auto& [id, arrow] : StandingArrows()) {
            if (glm::distance(app::ScreenPointOf(arrow->GetHeadPosition(id)), point) < Slack) {
                return fmt::format("arrow:{}", id);
            }
        }
    }
    return "";
}

bool Player::IsBoardReady() const {
    return app::FindReadyBoard() != nullptr;
}

bool Player::IsBoardSteady() {
    return IsBoardReady() && !TryUntil([this] { return !IsBoardReady(); }, 0.5f);
}

void Player::UntilBoardReady() {
    Until([this] { return IsBoardReady(); }, "the board");
}

bool Player::BringIntoReach(int id) {
    constexpr int MostDrags = 30;
    const Vec2 centre = ScreenSize() * 0.5f;
    for (int drags = 0;; ++drags) {
        // What was tapped before may still be at work while the board is dragged: an automatic exit or a blast can
        // take this arrow off the board, or end the level.
        if (!IsBoardReady() && !TryUntil([this] { return IsBoardReady(); }, 2.0f)) {
            return false;
        }
        const BaseArrow* arrow = Board()->GetBaseArrow(id);
        if (!arrow || !arrow->IsOnBoard() || arrow->IsMoving()) {
            return false;
        }
        const Vec3 head = arrow->GetHeadPosition(id);
        if (app::IsInReach(app::ScreenPointOf(head))) {
            return true;
        }
        if (drags == MostDrags) {
            throw DriveError(fmt::format("the cell {},{} is out of reach; {}", head.x, head.z, Describe()));
        }
        const Vec2 pull = glm::clamp(centre - app::ScreenPointOf(head), -centre * 0.8f, centre * 0.8f);
        Drag(centre, centre + pull);
        UntilHeadRests(id);
    }
}

void Player::UntilHeadRests(int id) {
    std::optional<Vec2> last;
    const auto isAtRest = [&] {
        const BaseArrow* arrow = Board() ? Board()->GetBaseArrow(id) : nullptr;
        if (!arrow || !arrow->IsOnBoard()) {
            return true;
        }
        const Vec2 now = app::ScreenPointOf(arrow->GetHeadPosition(id));
        const std::optional<Vec2> before = std::exchange(last, now);
        return before && glm::distance(*before, now) < 0.5f;
    };
    Until(isAtRest, fmt::format("the board to rest after a drag towards arrow {}", id));
}

void Player::TapArrow(int id) {
    UntilBoardReady();
    if (!Board()->GetBaseArrow(id)) {
        throw DriveError(fmt::format("there is no arrow {}", id));
    }
    if (BringIntoReach(id)) {
        TapAt(app::ScreenPointOf(Board()->GetBaseArrow(id)->GetHeadPosition(id)));
    }
}

void Player::Blunder() {
    UntilBoardReady();
    for (const auto& [id, arrow] : StandingArrows()) {
        if (!arrow->CanExit() && arrow->Bodies().front()->WillWrongMoveCount()) {
            TapArrow(id);
            Until([] { return !Board()->IsAnyArrowMoving(); }, "the arrow to come back");
            return;
        }
    }
    throw DriveError("no blocked arrow is left to tap");
}

bool Player::MakeMove() {
    if (const auto urgent = app::FindMoveTowardsBomb(*Board())) {
        TapArrow(*urgent);
        return true;
    }
    // Otherwise, what can be reached without dragging goes first.
    std::optional<int> best;
    int bestRank = -1;
    for (const auto& [id, arrow] : StandingArrows()) {
        if (!arrow->IsInteractable || !arrow->CanExit()) {
            continue;
        }
        const int rank = app::IsInReach(app::ScreenPointOf(arrow->GetHeadPosition(id)));
        if (rank > bestRank) {
            best = id;
            bestRank = rank;
        }
        // Nothing ranks higher, and a hit test is dear.
        if (bestRank == 1) {
            break;
        }
    }
    if (best) {
        TapArrow(*best);
    }
    return best.has_value();
}

void Player::Solve() {
    UntilBoardReady();
    const Ref<Object> level = Board()->LevelScope();
    const auto isOver = [&] { return !level || !Board()->AnyArrowLeftOnBoard(); };
    std::size_t fewest = SIZE_MAX;
    double deadline = 0;
    while (!isOver()) {
        if (Board()->Arrows().size() < fewest) {
            fewest = Board()->Arrows().size();
            deadline = Time::UnscaledNow() + PatienceSeconds;
        }
        if (Time::UnscaledNow() > deadline || puzzle::FindQuivarnController()->IsLevelFailed()) {
            throw DriveError(fmt::format("stuck with {} arrows left; {}", fewest, Describe()));
        }
        if (!IsBoardReady() || !MakeMove()) {
            Step();
        }
    }
}

bool Player::PressOn() {
    const auto buttons = ui::TappableButtons();
    // The world's upgrade screen goes away only once its button has been held until the currency is spent.
    for (ui::Node* button : buttons) {
        if (button->Name() == "Upgrade") {
            HoldAt(ui::FindTapPoint(*button).value(), HoldSeconds);
            return true;
        }
    }
    for (const std::string_view name : OnwardButtons) {
        for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
            if ((*button)->Name() == name) {
                TapAt(ui::FindTapPoint(**button).value());
                return true;
            }
        }
    }
    // A tutorial leaves only one thing to tap.
    if (buttons.size() == 1) {
        TapAt(ui::FindTapPoint(*buttons.front()).value());
    }
    return buttons.size() == 1;
}

int Player::RefillHearts(std::span<const std::string_view> ways, float secondsEach) {
    const auto hasHeart = [this] { return Get("LivesCount").AsInt() > 0; };
    int tapped = 0;
    for (const std::string_view way : ways) {
        if (hasHeart()) {
            break;
        }
        // What was tapped last may still be opening over the popup, as the shop does from the coins.
        if (CanTap(way) && TryTap(way)) {
            ++tapped;
            TryUntil(hasHeart, secondsEach);
        }
    }
    return tapped;
}

void Player::ReachBoard() {
    const double deadline = Time::UnscaledNow() + 4 * PatienceSeconds;
    while (!IsBoardSteady()) {
        if (Time::UnscaledNow() > deadline) {
            throw DriveError("found no way to a level; " + Describe());
        }
        Wait(PressOn() ? AnswerSeconds : LookSeconds);
    }
}

void Player::Play(int levels) {
    for (int i = 0; i < levels; ++i) {
        ReachBoard();
        Solve();
    }
}

} // namespace drive
