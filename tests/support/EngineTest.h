#pragma once

#include "engine/Core.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

/// A test with a bare engine on simulated time. An exception that reaches the engine fails it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::EngineOptions options = SimulatedOptions());
    ~EngineTest() override;

    static engine::EngineOptions SimulatedOptions();

    void Step(int frames = 1);
    /// Lets simulated time pass; only for a test whose subject is the delay itself.
    void Wait(float seconds);
    /// Steps until the condition holds, and fails the test (returning false) when it still does not after
    /// `PatienceSeconds` of simulated time.
    bool Until(const std::function<bool()>& condition, std::string_view what = "a condition");

    static constexpr float PatienceSeconds = 30;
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
