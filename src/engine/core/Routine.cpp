/*
 * Drives coroutines from the frame loop. StartRoutine wraps one in a shared state, lists it with
 * the application's scheduler and runs its first step at once. When a coroutine awaits a Wait,
 * Begin records in that state who waits and for what. Two passes, one for end-of-frame waits and
 * one for the rest, resume what is due and then drop routines that have finished, were stopped or
 * lost their owner. Stopping only sets a flag, and handles hold weak references, so the list alone
 * keeps a waiting routine alive.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace detail {

struct RoutineState {
    RoutineState(const Object& owner, Routine routine)
        : Owner(owner.GetHandle()), Root(std::move(routine)), Waiter(Root._coroutine) {
        // An awaited coroutine copies this pointer from its caller, so a Wait at any depth finds
        // the routine it belongs to.
        Root._coroutine.promise().State = this;
    }

    bool IsRunning() const { return !IsStopped && Owner.IsAlive(); }

    bool IsDue() const {
        // Sixty steps of a sixtieth must make a second, whatever the rounding.
        constexpr double Slack = 1e-5;
        if (Waiting.What == Wait::Kind::EndOfFrame) {
            return true;
        }
        if (Waiting.What == Wait::Kind::Until) {
            return Waiting.Condition();
        }
        const double now = Waiting.What == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now();
        // A one-second wait begun at 2.0 is due at 3.0, and a clock that has summed to 2.999995
        // still passes. The frame test keeps a wait of zero seconds from ending in the frame that
        // began it.
        return Time::FrameCount() > WaitingSinceFrame && now + Slack >= DueTime;
    }

    void Resume() {
        // An inner coroutine that ends hands control to its caller, so one resume may climb
        // several levels before the next wait. Exceptions climb the same way, which leaves only
        // the root's to report.
        Waiter.resume();
        if (Root._coroutine.done()) {
            IsStopped = true;
            if (const auto error = Root._coroutine.promise().Error) {
                ReportException(error);
            }
        }
    }

    Handle Owner;
    Routine Root;
    /// The innermost coroutine, which is the one that waits.
    std::coroutine_handle<> Waiter;
    Wait Waiting;
    double DueTime = 0;
    std::int64_t WaitingSinceFrame = 0;
    bool IsStopped = false;
};

} // namespace detail

namespace {

using detail::RoutineState;

class Scheduler final : public Object {
public:
    Scheduler() {
        Engine& engine = Engine::Current();
        engine.On(Phase::Routines).Subscribe(*this, [this] { ResumeDue(false); });
        engine.On(Phase::EndOfFrame).Subscribe(*this, [this] { ResumeDue(true); });
        // The exchange empties the member before the old list is destroyed, so locals that start
        // or stop routines as they die meet a valid list.
        engine.Ending.Subscribe(*this, [this] { std::exchange(Routines, {}); });
    }

    std::vector<std::shared_ptr<RoutineState>> Routines;

private:
    void ResumeDue(bool isEndOfFrame) {
        // Routines started during the pass are appended, and have already had this frame's step.
        const std::size_t count = Routines.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A resumed routine may start others and make the vector reallocate. Hence the index,
            // and a reference to the shared state, which does not move.
            RoutineState& routine = *Routines[i];
            if (routine.IsRunning() && (routine.Waiting.What == Wait::Kind::EndOfFrame) == isEndOfFrame) {
                ResumeIfDue(routine);
            }
        }
        DropFinished();
    }

    static void ResumeIfDue(RoutineState& routine) {
        // An Until condition is the caller's code and may throw; that ends this routine alone, and
        // the pass goes on.
        try {
            if (routine.IsDue()) {
                routine.Resume();
            }
        } catch (...) {
            routine.IsStopped = true;
            ReportException(std::current_exception());
        }
    }

    // The finished are destroyed only once the list is sound again: their locals may start or stop routines.
    void DropFinished() {
        std::vector<std::shared_ptr<RoutineState>> finished;
        for (auto& routine : Routines) {
            if (!routine->IsRunning()) {
                finished.push_back(std::move(routine));
            }
        }
        // Moving from a shared_ptr leaves it null, which marks the entries to erase.
        std::erase(Routines, nullptr);
    }
};

} // namespace

void Wait::Begin(RoutineState& routine, std::coroutine_handle<> waiter) const {
    routine.Waiter = waiter;
    routine.Waiting = *this;
    routine.WaitingSinceFrame = Time::FrameCount();
    // Must choose the same clock as IsDue, which compares against this value.
    routine.DueTime = Duration + (What == Kind::RealSeconds ? Time::UnscaledNow() : Time::Now());
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) {
        state->IsStopped = true;
    }
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    if (state->IsRunning()) {
        // Listed before its first step, so that a StopRoutines called within that step finds it.
        // If the owner is already dead, the routine never runs and the handle returned is empty.
        AppLocal<Scheduler>().Routines.push_back(state);
        state->Resume();
    }
    return RoutineHandle(state);
}

void StopRoutines(const Object& owner) {
    for (const auto& routine : AppLocal<Scheduler>().Routines) {
        if (routine->Owner == owner.GetHandle()) {
            routine->IsStopped = true;
        }
    }
}

int RunningRoutineCount() {
    // Filtered, because ended routines stay listed until the next pass drops them.
    return static_cast<int>(std::ranges::count_if(AppLocal<Scheduler>().Routines, &RoutineState::IsRunning));
}

} // namespace engine
