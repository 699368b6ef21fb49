/*
 * Runs the queued requests of a local service and stores its record as one row of a shared
 * database. A request waits until a Commit phase has marked it, then runs in a later Services
 * phase, first in, first out. Database errors are logged and turned into an empty result or false,
 * so they do not reach the service.
 */
#include "platform/local/LocalService.h"

#include "engine/storage/Preferences.h"

namespace platform {
namespace {

// The primary key on name is what makes REPLACE overwrite a service's row instead of adding a
// second.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS services (name TEXT PRIMARY KEY NOT NULL, state TEXT NOT NULL) WITHOUT ROWID";

struct ServicesFile {
    SqlDatabase Database = SqlDatabase::OpenOrReplace(DataFile("services.db"), Schema, SqlDatabase::Access::Exclusive);
};

SqlDatabase& Database() {
    // The preferences claim the data folder for this copy of the game.
    Preferences();
    return AppLocal<ServicesFile>().Database;
}

} // namespace

// _name is only a view, so the text behind the given name must outlive the service; the services
// pass constants of namespace scope.
LocalService::LocalService(const ServiceName& name) : _name(name.Text) {
    Engine::Current().On(Phase::Services).Subscribe(*this, [this] { RunDueRequests(); });
    Engine::Current().On(Phase::Commit).Subscribe(*this, [this] {
        for (Request& request : _requests) {
            request.HasSeenCommit = true;
        }
    });
}

void LocalService::RequireWorking() const {
    if (!IsWorking()) {
        throw ServiceError(fmt::format("The service {} is {}", _name, ToLower(NameOf(State()))));
    }
}

void LocalService::Later(Action work) {
    // The delay is fixed from the state at the time of the request; turning slow afterwards does
    // not delay requests already queued.
    const float delaySeconds = State() == ServiceState::Slow ? ServiceSettings::SlowSeconds(_name) : 0;
    _requests.push_back({std::move(work), Time::UnscaledNow() + delaySeconds});
}

void LocalService::RunDueRequests() {
    // Only the front is looked at, so a request that is not ready holds back those behind it and
    // the order is kept. Work that queues more work cannot make this loop endless, as the new
    // request has not seen a commit.
    while (!_requests.empty() && _requests.front().HasSeenCommit) {
        // A service that is no longer slow catches up at once.
        if (State() == ServiceState::Slow && Time::UnscaledNow() < _requests.front().DueTime) {
            return;
        }
        // The request leaves the queue before it runs, so the queue is already in order if the
        // work adds to it.
        const Action work = std::move(_requests.front().Work);
        _requests.pop_front();
        Guarded(work);
    }
}

std::optional<std::string> LocalService::LoadText() const {
    try {
        const auto rows = Database().Run("SELECT state FROM services WHERE name = ?", {std::string(_name)});
        // No row, or a value that is not text, counts as no record, and Load then gives its
        // default.
        const auto* text = rows.empty() ? nullptr : std::get_if<std::string>(&rows[0][0]);
        return text ? std::optional(*text) : std::nullopt;
    } catch (const SqlError& error) {
        Log::Error("Cannot read the state of the service {}: {}", _name, error.what());
        return std::nullopt;
    }
}

bool LocalService::SaveText(const std::string& text) {
    try {
        Database().Run("REPLACE INTO services (name, state) VALUES (?, ?)", {std::string(_name), text});
        return true;
    } catch (const SqlError& error) {
        Log::Error("Cannot save the state of the service {}: {}", _name, error.what());
        return false;
    }
}

} // namespace platform
