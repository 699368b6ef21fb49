#pragma once

#include "engine/Core.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

/// A test with a bare engine on simulated time. An exception that reaches the engine fails it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::EngineOptions options = SimulatedOptions());
    ~EngineTest() override;

    static engine::EngineOptions SimulatedOptions();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Kills the engine and starts another with the same options.
    void Relaunch();
    /// The exceptions that reached the engine, for a test that expects some.
    std::vector<std::string> TakeExceptions();

    LogCapture Logged;
    /// Owns the test's own routines, tweens and subscriptions.
    engine::Scope Owner;

private:
    engine::EngineOptions _options;
    std::optional<engine::Engine> _engine;
};
