#include "platform/Identifiers.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "platform/Service.h"

namespace platform {
namespace {

struct Source {
    // The clock tells apart two runs with one seed.
    Random Generator{Random(Engine::Current().Options().Seed).NextBits() ^
                     static_cast<uint64_t>(WallClock::UtcNow().EpochMilliseconds())};
};

} // namespace

std::string RandomHex(int digits) {
    std::string text;
    while (std::ssize(text) < digits) {
        text += "0123456789abcdef"[AppLocal<Source>().Generator.Range(0, 16)];
    }
    return text;
}

std::string NewGuid() {
    const std::string hex = RandomHex(30);
    return fmt::format("{}-{}-4{}-8{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 3), hex.substr(15, 3),
                       hex.substr(18));
}

std::string StableDeviceId() {
    std::string id = Preferences().GetString(DeviceIdKey);
    if (id.empty()) {
        id = Device::Get().Facts().UniqueIdentifier;
    }
    if (id.empty() || id == "n/a") {
        id = NewGuid();
    }
    Preferences().SetString(DeviceIdKey, id);
    return id;
}

} // namespace platform
