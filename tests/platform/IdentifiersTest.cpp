/*
 * Checks random ids under two kinds of time. On the device's clock, an id must not be one that the
 * seed and the moment of drawing could reproduce, while on simulated time the same seed must give
 * the same ids again after a relaunch.
 */
#include "platform/Identifiers.h"
#include "support/EngineTest.h"

#include <regex>

using namespace engine;
using namespace platform;

namespace {

/// Ids as a generator seeded with the run's seed and the millisecond of the first draw would give them.
std::string SeededHex(std::uint64_t seed, std::int64_t epochMilliseconds, int digits) {
    Random generator(Random(seed).NextBits() ^ static_cast<std::uint64_t>(epochMilliseconds));
    std::string text;
    while (std::ssize(text) < digits) {
        text += "0123456789abcdef"[generator.Range(0, 16)];
    }
    return text;
}

class IdentifiersOnTheDevicesClock : public EngineTest {
protected:
    IdentifiersOnTheDevicesClock() : EngineTest({.Seed = 1}) {}
};

TEST_F(IdentifiersOnTheDevicesClock, CannotBeRebuiltFromTheSeedAndTheClock) {
    const std::int64_t before = WallClock::UtcNow().EpochMilliseconds();
    const std::string id = RandomHex(32);
    const std::int64_t after = WallClock::UtcNow().EpochMilliseconds();
    // The id was drawn somewhere between the two clock readings, so each millisecond of that span
    // is tried, with one more at either end.
    for (std::int64_t milliseconds = before - 1; milliseconds <= after + 1; ++milliseconds) {
        ASSERT_NE(id, SeededHex(1, milliseconds, 32)) << milliseconds;
    }
    EXPECT_NE(RandomHex(32), id);
    EXPECT_EQ(RandomHex(7).size(), 7u);
    EXPECT_TRUE(
        std::regex_match(NewGuid(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-8[0-9a-f]{3}-[0-9a-f]{12}")));
}

class IdentifiersOnSimulatedTime : public EngineTest {};

TEST_F(IdentifiersOnSimulatedTime, RepeatFromTheSeed) {
    const std::string guid = NewGuid();
    const std::string token = RandomHex(48);
    Relaunch();
    EXPECT_EQ(NewGuid(), guid);
    EXPECT_EQ(RandomHex(48), token);
    // Drawing goes on from where it stood, so a second token in the same run differs from the
    // first.
    EXPECT_NE(RandomHex(48), token);
}

} // namespace
