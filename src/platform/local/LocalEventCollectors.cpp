#include "platform/IEventCollectors.h"
#include "platform/local/EventLog.h"
#include "platform/local/LocalService.h"

namespace platform {
namespace {

constexpr std::string_view Cloud = "cloud-analytics";
constexpr std::string_view Publisher = "publisher-analytics";
const ServiceName CloudName(Cloud);
const ServiceName PublisherName(Publisher);

/// Offline the events wait on the device, which is all they ever do here. Only a failing back end loses them.
template <class Interface> class LocalEventCollector final : public LocalService, public Interface {
public:
    LocalEventCollector(const ServiceName& service, std::string_view log) : LocalService(service), _log(log) {}

    void LogEvent(std::string_view name, const Json& parameters) override {
        if (State() != ServiceState::Failing) {
            _log.Append(name, parameters);
        }
    }

private:
    EventLog _log;
};

} // namespace

std::unique_ptr<ICloudAnalytics> ICloudAnalytics::CreateDefault() {
    return std::make_unique<LocalEventCollector<ICloudAnalytics>>(CloudName, Cloud);
}

std::unique_ptr<IPublisherAnalytics> IPublisherAnalytics::CreateDefault() {
    return std::make_unique<LocalEventCollector<IPublisherAnalytics>>(PublisherName, Publisher);
}

} // namespace platform
