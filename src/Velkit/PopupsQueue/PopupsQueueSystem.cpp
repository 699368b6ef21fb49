/*
 * Shows waiting popups one at a time by configured priority, and runs the arrival's steps once no
 * popup waits. An entry goes through `HandOut`, which marks it as out before calling it; when it
 * reports its end, `ExecutePopupsQueue` clears the mark and `MoveOn` picks the next.
 * `LoadHomeView` only gathers popups, so nothing opens until `SetRewardsQueue` starts the queue,
 * while `RestartLevel` gathers and starts in one call. Entries may report their end from inside
 * their own call, so the state has to be right before that call is made.
 */
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Updates.h"

#include <limits>

namespace velkit {
namespace {

struct PopupsQueueData {
    Views ViewType = Views::MainMenu;
    int Priority = 0;

    RECORD_FIELDS(ViewType, Priority);
};

struct PopupsQueueConfig {
    std::vector<PopupsQueueData> PopupsOrder;

    RECORD_FIELDS(PopupsOrder);
};

/// Where the game stands: what is handed out now can be over only once it has moved on.
std::pair<std::int64_t, std::int64_t> Now() {
    return {Time::FrameCount(), tween::UpdateCount()};
}

// The queue must not be empty. The entry is off the queue before its action runs, so the action
// may add entries or move the queue on.
template <class T> T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

PopupsQueueSystem::PopupsQueueSystem() {
    for (const PopupsQueueData& row : LoadConfig<PopupsQueueConfig>("PopupsOrder").PopupsOrder) {
        // `emplace` leaves an existing key alone and returns false, so a view listed twice stops
        // the load instead of quietly keeping its first priority.
        if (!_priorityLookup.emplace(row.ViewType, row.Priority).second) {
            throw AssetError(fmt::format("{} has two places in the popups' order", row.ViewType));
        }
    }
}

// `_handOuts` is left to count on, so a `HomeStep` taken before the reset cannot match a step
// handed out after it.
void PopupsQueueSystem::Initialize() {
    _popupsQueue.clear();
    _buttonsActionQueue.clear();
    _isGameRestarted = false;
    _isOut = false;
    _outSince.reset();
    _viewsShownWhenDry.reset();
}

void PopupsQueueSystem::AddPopupSource(PopupSource source, bool isAskedOnRestart) {
    _sources.push_back({std::move(source), isAskedOnRestart});
}

void PopupsQueueSystem::LoadHomeView(LoadHomeContextType contextType) {
    _isGameRestarted = false;
    for (const Source& source : _sources) {
        AddPopups(source.Popups(contextType));
    }
}

void PopupsQueueSystem::RestartLevel() {
    // Set before `MoveOn`, which reports the restart flow as completed once no popup is left. With
    // nothing to show, that happens within this call.
    _isGameRestarted = true;
    for (const Source& source : _sources) {
        if (source.IsAskedOnRestart) {
            AddPopups(source.Popups(LoadHomeContextType::None));
        }
    }
    MoveOn();
}

void PopupsQueueSystem::AddPopups(std::deque<PopupEntry> popups) {
    for (PopupEntry& popup : popups) {
        // Only waiting entries are compared, so the view that is out now may queue again. Entries
        // without a view are kept however many there are. As an entry is pushed before the next is
        // checked, duplicates within one batch are caught too.
        if (!popup.ViewType || std::ranges::count(_popupsQueue, popup.ViewType, &PopupEntry::ViewType) == 0) {
            _popupsQueue.push_back(std::move(popup));
        }
    }
    SortPopups();
}

void PopupsQueueSystem::SortPopups() {
    for (PopupEntry& popup : _popupsQueue) {
        const auto row = popup.ViewType ? _priorityLookup.find(*popup.ViewType) : _priorityLookup.end();
        // The table overrides whatever priority the entry came with, and a view without a row goes
        // last. With rows of 10 and 20, a queue of no view, 20, 10 becomes 10, 20, no view.
        popup.Priority = row == _priorityLookup.end() ? std::numeric_limits<int>::max() : row->second;
    }
    // Stable, so that entries of equal priority keep the order in which they were added.
    std::ranges::stable_sort(_popupsQueue, {}, &PopupEntry::Priority);
}

void PopupsQueueSystem::SetRewardsQueue(std::deque<Action> actions, LoadHomeContextType context) {
    _buttonsActionQueue = std::move(actions);
    // Starts the numbering in the log afresh, so the first step of an arrival is step 1.
    _stepsHandedOut = 0;
    const std::deque<Action> liveOpsSteps = Systems().LiveOpsSystem().GetButtonsActionQueue(context);
    const std::deque<Action> profileSteps = Systems().IProfileSystem().GetButtonsActionQueue(context);
    if (Systems().StreakSystem().IsUnlocked()) {
        AddToRewardsQueue([] { Systems().StreakSystem().PlayStreakMainMenuAnimation(); });
    }
    // The steps run in the order given here: the caller's `actions`, the streak, the profile, the
    // live ops and then the reward flights.
    std::ranges::copy(profileSteps, std::back_inserter(_buttonsActionQueue));
    std::ranges::copy(liveOpsSteps, std::back_inserter(_buttonsActionQueue));
    // The flights ask for no reply, so the last step is over once they have set off: the queue then rests with
    // nothing out, and a stray call after it is told apart.
    AddToRewardsQueue(Bind(*this, [this, rewards = Systems().LiveOpsSystem().GetLiveOpsRewards(context)] {
        Systems().RewardAnimationSystem().PlayRewardsAnimation(rewards, Vec3(0));
        ExecutePopupsQueue();
    }));
    MoveOn();
}

void PopupsQueueSystem::AddToRewardsQueue(Action action) {
    _buttonsActionQueue.push_back(std::move(action));
}

void PopupsQueueSystem::ExecutePopupsQueue() {
    // `_outSince` is empty while the hand-out call is still running, so a popup that declines to
    // open passes this test. Once stamped, say at frame 100 and update 40, a call at that same
    // pair is refused, and one at frame 101 goes on.
    if (_isOut && _outSince == Now()) {
        Log::Error("The home queue was moved on twice by one popup or step: {}, handed out just before, is still out",
                   _out);
        return;
    }
    const bool wasOut = std::exchange(_isOut, false);
    // Such a call is only logged, and the queue still moves on below. Before the queue first runs
    // dry the optional is empty and equals no count, so nothing is logged.
    if (!wasOut && _viewsShownWhenDry == Systems().UISystem().ShownViewsCount()) {
        Log::Error("The home queue was moved on with nothing out: a popup or a step moved it on twice");
    }
    MoveOn();
}

void PopupsQueueSystem::ExecutePopupsQueue(Views from) {
    MoveOnFrom(HasOut(from), fmt::format("{}", from));
}

void PopupsQueueSystem::ExecutePopupsQueue(const HomeStep& step) {
    // Compares hand-outs and not names: a step from hand-out 7 no longer matches when 8 is out. A
    // default `HomeStep` holds 0, which matches nothing because the count is raised before its
    // first use.
    MoveOnFrom(_isOut && _isStepOut && step._handOut == _handOuts, step.Name());
}

HomeStep PopupsQueueSystem::StepOut() const {
    return _isOut && _isStepOut ? HomeStep(_handOuts, _out) : HomeStep();
}

void PopupsQueueSystem::MoveOnFrom(bool isCallerOut, std::string_view caller) {
    if (!isCallerOut) {
        Log::Error("{} moved home's queue on, but {} is out", caller, _isOut ? _out : "nothing");
        return;
    }
    ExecutePopupsQueue();
}

void PopupsQueueSystem::ViewClosed(std::initializer_list<Views> views) {
    if (!_isOut) {
        // No stray call, though it may have opened before the queue ran dry: a step added meanwhile, such as a
        // claimed profile asset's, gets its turn.
        MoveOn();
        return;
    }
    if (const auto out = std::ranges::find_if(views, [this](Views view) { return HasOut(view); }); out != views.end()) {
        ExecutePopupsQueue(*out);
    }
}

void PopupsQueueSystem::MoveOn() {
    while (!_popupsQueue.empty()) {
        PopupEntry popup = TakeFirst(_popupsQueue);
        // An entry without an action is dropped and the loop goes on, since nothing would ever
        // report its end.
        if (popup.PopupAction) {
            HandOut(popup.ViewType ? fmt::format("the popup {}", *popup.ViewType) : "a popup", popup.ViewType, false,
                    popup.PopupAction);
            return;
        }
    }
    // The flag is cleared before the call, so `IsRestartFlowActive` is already false inside it and
    // a nested `MoveOn` does not report the restart again.
    if (std::exchange(_isGameRestarted, false)) {
        Systems().LevelFlowSystem().LevelStartFlow().LiveOpsRestartFlowCompleted();
    }
    while (!_buttonsActionQueue.empty()) {
        Action step = TakeFirst(_buttonsActionQueue);
        // Counted before the test for an empty step, so the number is the place in the queue: if
        // step 1 is empty, the next is logged as step 2.
        ++_stepsHandedOut;
        if (step) {
            HandOut(fmt::format("home step {} of this arrival", _stepsHandedOut), std::nullopt, true, step);
            return;
        }
    }
    _viewsShownWhenDry = Systems().UISystem().ShownViewsCount();
}

void PopupsQueueSystem::HandOut(std::string what, std::optional<Views> view, bool isStep, const Action& handOut) {
    // Marked before the call: a popup that decides not to open moves the queue on from inside it, and a step learns
    // what it is.
    _isOut = true;
    _out = std::move(what);
    _outView = view;
    _isStepOut = isStep;
    _outSince.reset();
    const int handOutNumber = ++_handOuts;
    handOut();
    // The call may have ended this entry and handed out another. If hand-out 5 moves on to 6 from
    // inside, `_handOuts` is 6 on return here, and the stamp that 6 set for itself stays.
    if (_isOut && handOutNumber == _handOuts) {
        _outSince = Now();
    }
}

} // namespace velkit
