#pragma once

#include "Velkit/Meta/Saga/SagaGatedMeta.h"
#include "support/LevelLoopTest.h"

namespace velkit {

/// The whole game at home. Gates stand after levels 10 (22 stars) and 20 (23 stars).
class HomeTest : public LevelLoopTest {
protected:
    /// Arrives with the first levels won, one for each number of stars.
    void ArriveWith(const std::vector<int>& stars);
    void ComeHome(LoadHomeContextType context = LoadHomeContextType::LevelComplete);
    /// Waits until the queue has run out and the play button and the bar answer.
    void UntilHomeAnswers();
    /// Waits until the first screen after a launch, be it home, a popup over it or a level, answers taps, nothing
    /// blocks them, and the buttons that answer stay the same for a while.
    void UntilScreenAnswers();
    /// Waits until the queue has run out, the play button, the bar and the map all answer, and the map rests.
    void UntilSettled();

    /// Waits until the map lies still: no finger, glide or move on it, and no change for more frames than it takes
    /// to choose a row to come to rest on.
    void UntilMapRests();

    static SagaGatedMeta& Saga() { return *SagaGatedMeta::Active(); }
    /// The number of the level that is raised on the map; 0 for none. It fails the test if there are two.
    static int RaisedLevel();
    /// A point of the screen, in shares of it from the bottom left corner.
    Vec2 Point(float x, float y) const { return Vec2(Game.Options.ScreenSize) * Vec2(x, y); }

    /// Whether every popup and step has run and moved the queue on.
    static bool QueueIsAtRest();
};

} // namespace velkit
