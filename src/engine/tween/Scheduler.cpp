/*
 * Keeps the application's tracks in one list and moves them on in the tween phase. Launch adds a
 * track at the end; an update first drops killed tracks and those taken over by a sequence, then
 * advances the others by scaled or unscaled time. The free functions find tracks by target, by id
 * or by their place in that list.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Track.h"
#include "engine/tween/Updates.h"

#include <algorithm>

namespace engine::tween {
namespace {

/// The application's tweens, which it updates in the order they were made.
class Scheduler final : public Object {
public:
    Scheduler() {
        Engine::Current().On(Phase::Tweens).Subscribe(*this, [this] { Update(); });
    }

    ~Scheduler() override {
        // The list is emptied first, so whatever Abandon sets off finds no tracks in it.
        for (const auto& track : std::exchange(_tracks, {})) {
            track->Abandon();
        }
    }

    void Add(std::shared_ptr<Track> track) { _tracks.push_back(std::move(track)); }

    /// Only an update drops tracks, so what is added meanwhile stays at the end, in order.
    std::size_t Size() const { return _tracks.size(); }
    std::vector<std::shared_ptr<Track>> Since(std::size_t size) const {
        return {_tracks.begin() + static_cast<std::ptrdiff_t>(std::min(size, _tracks.size())), _tracks.end()};
    }

    /// A snapshot, so what callbacks start meanwhile is not in it.
    template <class Test> std::vector<std::shared_ptr<Track>> Where(Test test) const {
        std::vector<std::shared_ptr<Track>> found;
        for (const auto& track : _tracks) {
            if (!track->Nested && test(*track)) {
                found.push_back(track);
            }
        }
        return found;
    }

    std::int64_t UpdateCount() const { return _updates; }

private:
    void Update() {
        ++_updates;
        // Nested tracks are driven by their sequence from now on; killed ones stay listed until
        // this point.
        std::erase_if(_tracks, [](const auto& track) { return track->Nested || track->IsKilled(); });
        // Works on a copy, because callbacks may add tracks and move the vector's storage; those
        // get their first time in the next update.
        for (const auto& track : std::vector(_tracks)) {
            try {
                Update(*track);
            } catch (...) {
                // A failing track is killed alone, and the rest still get their update.
                ReportException(std::current_exception());
                track->Kill();
            }
        }
    }

    static void Update(Track& track) {
        if (!track.IsAlive()) {
            // Nested is tested again, since an earlier track's callback may have put this one in a
            // sequence meanwhile.
            track.Kill();
        } else if (!track.Nested && !track.Paused && !track.IsComplete()) {
            track.Advance(track.Options.Unscaled ? Time::UnscaledDelta() : Time::Delta());
        }
    }

    std::vector<std::shared_ptr<Track>> _tracks;
    std::int64_t _updates = 0;
};

/// Takes time and shows nothing.
class Timer final : public Track {
public:
    Timer(const Object& owner, float seconds) : Track(owner), _seconds(std::max(seconds, 0.0f)) {}

private:
    double CycleLength() const override { return _seconds; }
    void Show(double, int, Calls) override {}

    double _seconds;
};

template <class Test> void KillWhere(Test test, bool complete) {
    for (const auto& track : AppLocal<Scheduler>().Where(test)) {
        Tween(track).Kill(complete);
    }
}

auto Targets(const Object& target) {
    return [&target](const Track& track) { return track.IsAlive() && track.Options.Target.Get() == &target; };
}

} // namespace

std::shared_ptr<Track> Launch(std::shared_ptr<Track> track) {
    AppLocal<Scheduler>().Add(track);
    return track;
}

void Kill(const Object& target, bool complete) {
    KillWhere(Targets(target), complete);
}

void Kill(const std::string& id, bool complete) {
    // An empty id matches no track.
    KillWhere([&id](const Track& track) { return !id.empty() && track.Options.Id == id; }, complete);
}

bool IsTweening(const Object& target) {
    return !AppLocal<Scheduler>().Where(Targets(target)).empty();
}

int RunningTweenCount() {
    // Killed tracks linger until the next update, so they are left out here; a sequence counts as
    // one, without its parts.
    return static_cast<int>(
        AppLocal<Scheduler>().Where([](const Track& track) { return track.IsAlive() && !track.IsKilled(); }).size());
}

std::vector<Tween> StartedBy(const Action& work) {
    // The list's length marks where the new tracks begin. Parts are skipped below, as they play
    // through their sequence.
    const std::size_t before = AppLocal<Scheduler>().Size();
    work();
    std::vector<Tween> started;
    for (auto& track : AppLocal<Scheduler>().Since(before)) {
        if (!track->Nested && !track->IsEndless()) {
            started.emplace_back(std::move(track));
        }
    }
    return started;
}

std::int64_t UpdateCount() {
    return AppLocal<Scheduler>().UpdateCount();
}

Tween DelayedCall(const Object& owner, float seconds, Action callback) {
    // The wait is in unscaled time, unless a sequence takes the timer over and drives it by its
    // own.
    return Tween(Launch(std::make_shared<Timer>(owner, seconds))).Unscaled().OnComplete(std::move(callback));
}

} // namespace engine::tween
