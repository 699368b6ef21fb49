/*
 * Keeps the newest exception reports in the service's saved record and writes each message to the
 * event log too. It does not use the request queue: a report is stored during the call, whatever
 * the service's state.
 */
#include "platform/ICrashReporter.h"
#include "platform/local/EventLog.h"
#include "platform/local/LocalService.h"

namespace platform {
namespace {

const ServiceName Name("crashes");
constexpr std::size_t MostReports = 50;

class LocalCrashReporter final : public LocalService, public ICrashReporter {
public:
    LocalCrashReporter() : LocalService(Name) {}

    void ReportException(const std::string& message) override {
        std::vector<std::string> reports = Reports();
        // New reports go to the back, so the front is the oldest. With 50 stored, one is dropped
        // and one added, which leaves 50.
        if (reports.size() >= MostReports) {
            reports.erase(reports.begin());
        }
        reports.push_back(fmt::format("{} {}", WallClock::UtcNow().ToString(), message));
        Save(reports);
        EventLog("crashes").Append("exception", message);
    }

    std::vector<std::string> Reports() const override { return Load<std::vector<std::string>>(); }
};

} // namespace

std::unique_ptr<ICrashReporter> ICrashReporter::CreateDefault() {
    return std::make_unique<LocalCrashReporter>();
}

} // namespace platform
