/*
 * Checks where the board framers place the camera for boards of different sizes, in orthographic
 * and perspective views. Frame initialises a temporary framer with the tilted camera and returns
 * the size or distance it settled on; Seen projects a point of the board's plane into the viewport
 * to check the result.
 */
#include "Velkit/GameCamera/BaseBoardFramer.h"

#include "support/EngineTest.h"

using namespace velkit;

class BoardFraming : public EngineTest {
protected:
    BoardFraming() { View.GetNode().SetLocalEuler({Settings.TiltAngle, 0, 0}); }

    float Frame(BaseBoardFramer&& framer, float width, float length) {
        framer.Initialize(View, Settings);
        return framer.PositionCamera(width, length);
    }

    Vec2 Seen(float x, float z) const { return View.WorldToViewport({x, 0, z}); }

    CameraSystemConfigs Settings;
    Camera& View = Node::Root().AddChild("Camera").Add<Camera>();
};

TEST_F(BoardFraming, AnOrthographicViewWidensJustEnoughAndCentresWithinTheMargins) {
    EXPECT_EQ(Frame(BoardFramerOrtho(), 3, 3), Settings.InitialDistance);

    // 20 cells in 80% of a width that is 540/1170 of the height need a size of 27.08.
    EXPECT_EQ(Frame(BoardFramerOrtho(), 20, 20), 28);
    EXPECT_NEAR(Seen(10, 10).x, 0.5f, 1e-4f);
    EXPECT_NEAR(Seen(10, 10).y, 0.55f, 1e-4f);
}

TEST_F(BoardFraming, APerspectiveCameraBacksAwayUntilTheBoardFits) {
    View.SetOrthographic(false);
    EXPECT_GT(Frame(BoardFramer(), 20, 20), Settings.InitialDistance);
    EXPECT_NEAR(Seen(0, 0).x, Settings.BoardMarginLeft, 0.02f);
    EXPECT_NEAR(Seen(10, 10).y, 0.55f, 1e-4f);
}

TEST_F(BoardFraming, TheSearchIsBounded) {
    Settings.MaxIterations = 3;
    // A board this large does not fit within three rounds, so the search gives up and returns the
    // value it has reached.
    EXPECT_EQ(Frame(BoardFramerOrtho(), 500, 500), 13);
    View.SetOrthographic(false);
    EXPECT_EQ(Frame(BoardFramer(), 500, 500), 13);
}

TEST_F(BoardFraming, WithoutACameraNothingIsFramed) {
    // Initialize was not called, so the framer has no camera and returns 0.
    EXPECT_EQ(BoardFramerOrtho().PositionCamera(5, 5), 0);
    EXPECT_TRUE(Logged.Has("BoardFramer: Missing references."));
}
