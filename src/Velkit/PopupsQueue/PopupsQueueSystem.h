#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PopupsQueue/HomeStep.h"
#include "Velkit/PopupsQueue/PopupEntry.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkit {

/// Opens the home popups one at a time, in the order of assets/config/PopupsOrder.json, and then runs the home page's
/// animation steps. Every popup and every step calls `ExecutePopupsQueue` when it is done.
///
/// The queue knows which popup or step it has handed out, and when. Once the call that handed it out has returned, it
/// cannot be over before a frame or a tween has moved on: a call before then is the one before moving the queue on a
/// second time. It is logged as an error and goes no further, so the next popup does not open over the one just
/// opened.
/// A call with nothing out is logged too. A view opened outside the queue, from a button, also calls it as it closes;
/// so a call is taken for a stray one only if no view was shown since the queue last ran dry.
/// A popup says who calls, and so does a step that ends later than its hand-out (`StepOut`), so the queue also tells
/// a popup or a step that calls again later, once the next one is out: that call is logged and goes no further.
class PopupsQueueSystem : public Object, public IModule {
public:
    /// The popups that a feature wants to show as the player arrives at home, for that arrival.
    using PopupSource = std::function<std::deque<PopupEntry>(LoadHomeContextType)>;

    PopupsQueueSystem();

    void Initialize() override;
    void LoadHomeView(LoadHomeContextType contextType) override;
    void RestartLevel() override;

    /// Asked on each arrival at home, in the order the sources were added; with `isAskedOnRestart`, also (for
    /// `None`) when a level restarts. The sources outlive `Initialize`.
    void AddPopupSource(PopupSource source, bool isAskedOnRestart = false);
    /// Drops an entry whose view is waiting already.
    void AddPopups(std::deque<PopupEntry> popups);
    /// Replaces the steps with `actions` and those of the other features, and starts the queue.
    void SetRewardsQueue(std::deque<Action> actions, LoadHomeContextType context);
    void AddToRewardsQueue(Action action);
    /// Opens the next popup or, with none left, runs the next step.
    void ExecutePopupsQueue();
    /// As the popup `from`, or a view opened from it, is done: moves the queue on only if it has `from` out, and
    /// otherwise logs the call.
    void ExecutePopupsQueue(Views from);
    /// As the step `step` is done: moves the queue on only if it has `step` out, and otherwise logs the call.
    void ExecutePopupsQueue(const HomeStep& step);
    /// As a view that is also opened from a button closes: moves the queue on from the first of `views` that it has
    /// out; with nothing out, as a view from a button does, so that a step added meanwhile runs; with another popup
    /// or step out, leaves the turn to that.
    void ViewClosed(std::initializer_list<Views> views);

    /// Whether a popup or a step has been handed out and has not yet moved the queue on.
    bool IsOut() const { return _isOut; }
    /// Whether the popup out now is `view`.
    bool HasOut(Views view) const { return _isOut && _outView == view; }
    /// The step out now, for the step that is running to pass as it ends; with a popup or nothing out, a step that
    /// moves nothing on.
    HomeStep StepOut() const;
    /// The popups and steps that wait for their turn.
    int WaitingCount() const { return static_cast<int>(_popupsQueue.size() + _buttonsActionQueue.size()); }

    /// True while the popups that follow a restart hold back the level's start.
    bool IsRestartFlowActive() const { return _isGameRestarted; }

private:
    struct Source {
        PopupSource Popups;
        bool IsAskedOnRestart = false;
    };

    void SortPopups();
    /// Hands out the next popup or step; an empty one is over at once.
    void MoveOn();
    /// Marks `what`, a popup's `view` or a step, as out while `handOut` runs, and then, if it is still out, as out
    /// since this frame.
    void HandOut(std::string what, std::optional<Views> view, bool isStep, const Action& handOut);
    /// As `caller`, which is out if `isCallerOut`, is done: moves the queue on, or logs the call.
    void MoveOnFrom(bool isCallerOut, std::string_view caller);

    std::vector<Source> _sources;

    std::map<Views, int> _priorityLookup;
    std::deque<PopupEntry> _popupsQueue;
    std::deque<Action> _buttonsActionQueue;
    bool _isGameRestarted = false;
    bool _isOut = false;
    /// What is out, for the log: a popup's view, or a step's place in the queue.
    std::string _out;
    std::optional<Views> _outView;
    bool _isStepOut = false;
    /// Counts every hand-out; what is out is the last.
    int _handOuts = 0;
    /// The frame and the tweens' update on which what is out was handed out, once the call that handed it out has
    /// returned.
    std::optional<std::pair<std::int64_t, std::int64_t>> _outSince;
    int _stepsHandedOut = 0;
    /// The views shown, by the view system's count, when the queue last ran dry; none before it first ran.
    std::optional<int> _viewsShownWhenDry;
};

} // namespace velkit
