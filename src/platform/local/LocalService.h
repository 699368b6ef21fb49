#pragma once

#include "platform/local/ServiceSettings.h"

#include <deque>

namespace platform {

/// The base of a service that runs on this device. It acts on a later frame than the request, after that frame's
/// preferences are committed, and in the order asked.
class LocalService : public Object {
protected:
    explicit LocalService(const ServiceName& name);

    ServiceState State() const { return ServiceSettings::StateOf(_name); }
    /// Neither offline nor failing.
    bool IsWorking() const { return State() == ServiceState::Online || State() == ServiceState::Slow; }
    /// Throws `ServiceError` when the service is offline or failing.
    void RequireWorking() const;
    /// This service's entry of that name in services.json; null when there is none.
    Json Setting(std::string_view name) const { return ServiceSettings::Get(_name, name); }

    /// Runs `work` on a later frame in any state; seconds later when the service is slow.
    void Later(Action work);

    /// As `Later`, giving what `work` returns or throws.
    template <class Work> auto AnswerInAnyState(Work work) {
        using Result = std::invoke_result_t<Work&>;
        const Promise<Result> promise;
        Later([promise, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                    promise.Resolve();
                } else {
                    promise.Resolve(work());
                }
            } catch (...) {
                promise.Fail(std::current_exception());
            }
        });
        return promise.GetFuture();
    }

    /// The usual answer: that of `work`, or a `ServiceError` when the service is offline or failing.
    template <class Work> auto Answer(Work work) {
        return AnswerInAnyState([this, work = std::move(work)]() mutable {
            RequireWorking();
            return work();
        });
    }

    /// The record this service keeps across runs, outside the preferences; `T{}` when there is none.
    template <class T> T Load() const {
        T record{};
        if (const std::optional<std::string> text = LoadText()) {
            TryPopulate(record, *text, fmt::format("The saved state of the service {}", _name));
        }
        return record;
    }

    /// Stores the record at once. False, with a line in the log, when the disk refuses.
    template <class T> bool Save(const T& record) { return SaveText(ToJson(record).Dump()); }

private:
    struct Request {
        Action Work;
        double DueTime = 0;
        bool HasSeenCommit = false;
    };

    void RunDueRequests();
    std::optional<std::string> LoadText() const;
    bool SaveText(const std::string& text);

    std::string_view _name;
    std::deque<Request> _requests;
};

} // namespace platform
