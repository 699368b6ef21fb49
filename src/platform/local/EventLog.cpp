#include "platform/local/EventLog.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// Saving comes first: on a nearly full disk the events leave the databases room to grow and to keep their journals.
constexpr std::int64_t SaveRoomBytes = 1 << 20;

} // namespace

EventLog::EventLog(std::string_view name) : _path(DataFile(fmt::format("logs/{}.jsonl", name))) {}

void EventLog::Append(std::string_view event, const Json& parameters) const {
    namespace fs = std::filesystem;
    if (_path.empty() || Device::Get().Facts().FreeDiskBytes < SaveRoomBytes) {
        return;
    }
    Json line = Json::Members{{"time", WallClock::UtcNow().ToString()}, {"event", event}};
    if (!parameters.IsNull()) {
        line["parameters"] = parameters;
    }

    // Losing an event must never disturb the game, so errors are passed over.
    std::error_code error;
    const auto bytes = fs::file_size(_path, error);
    if (error) {
        fs::create_directories(fs::path(_path).parent_path(), error);
    } else if (bytes >= MostBytes) {
        fs::rename(_path, _path + ".old", error);
    }
    std::ofstream(_path, std::ios::app) << line.Dump() << '\n';
}

} // namespace platform
