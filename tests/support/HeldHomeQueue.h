#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

#include <gtest/gtest.h>

namespace velkit {

/// A step of home's queue, handed out as the test begins it, that holds the queue until the test moves it on: a view
/// opened from a button over it must leave it its turn.
class HeldHomeQueue {
public:
    HeldHomeQueue() {
        Queue().SetRewardsQueue({[this] { _isHeld = true; }}, LoadHomeContextType::None);
        EXPECT_TRUE(_isHeld && Queue().IsOut()) << "the held step is out";
        _waiting = Queue().WaitingCount();
    }

    /// Expects the held step to be out still, with the steps behind it waiting, and moves the queue on from it.
    void ExpectItKeepsItsTurn() const {
        EXPECT_TRUE(Queue().IsOut());
        EXPECT_EQ(Queue().WaitingCount(), _waiting) << "the step out keeps its turn";
        Queue().ExecutePopupsQueue();
    }

private:
    static PopupsQueueSystem& Queue() { return Systems().PopupSystem(); }

    bool _isHeld = false;
    int _waiting = 0;
};

} // namespace velkit
