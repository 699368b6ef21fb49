#include "platform/Identifiers.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "platform/Service.h"

#include <cerrno>
#include <sys/random.h>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";

/// On simulated time, as in the driver and the tests, ids follow from the run's seed, so that a run repeats.
struct SeededSource {
    // The clock tells apart two runs with one seed.
    Random Generator{Random(Engine::Current().Options().Seed).NextBits() ^
                     static_cast<uint64_t>(WallClock::UtcNow().EpochMilliseconds())};
};

/// On the device's clock they come from the system's random source: no id tells anything of another.
std::string SystemHex(int digits) {
    std::string bytes((digits + 1) / 2, '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (count < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "the system's random source failed");
        }
        filled += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    std::string text;
    for (const char byte : bytes) {
        text += HexDigits[static_cast<unsigned char>(byte) >> 4];
        text += HexDigits[static_cast<unsigned char>(byte) & 0xF];
    }
    text.resize(digits);
    return text;
}

} // namespace

std::string RandomHex(int digits) {
    if (!Engine::Current().Options().SimulatedUtcStart) {
        return SystemHex(std::max(digits, 0));
    }
    std::string text;
    while (std::ssize(text) < digits) {
        text += HexDigits[AppLocal<SeededSource>().Generator.Range(0, 16)];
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
