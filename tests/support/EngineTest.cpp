/*
 * Drives an engine by hand on simulated time, counting sixty frames to the second, so a wait is a
 * number of steps. Exceptions that reached the engine are expected to be none at the end of a test
 * and before a relaunch.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;

EngineTest::EngineTest(EngineOptions options) : _options(std::move(options)) {
    _engine.emplace(_options);
}

EngineTest::~EngineTest() {
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

EngineOptions EngineTest::SimulatedOptions() {
    return {.SimulatedUtcStart = DateTime(2026, 6, 10, 9, 0, 0)};
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine->Step();
    }
}

void EngineTest::Wait(float seconds) {
    Step(RoundToInt(seconds * 60));
}

bool EngineTest::Until(const std::function<bool()>& condition, std::string_view what) {
    for (int frame = 0; frame < RoundToInt(PatienceSeconds * 60); ++frame) {
        if (condition()) {
            return true;
        }
        Step();
    }
    // The loop checks before it steps, so the outcome of its last step has not been looked at yet.
    if (condition()) {
        return true;
    }
    ADD_FAILURE() << "waited " << PatienceSeconds << " simulated seconds for " << what << " in vain";
    return false;
}

void EngineTest::Relaunch() {
    // The exceptions are taken from the engine, so this has to come before it is destroyed.
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    _engine.reset();
    _engine.emplace(_options);
}

std::vector<std::string> EngineTest::TakeExceptions() {
    return _engine->TakeExceptions();
}
