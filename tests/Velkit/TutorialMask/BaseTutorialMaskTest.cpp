#include "Velkit/TutorialMask/BaseTutorialMask.h"

#include "engine/ui/Ui.h"
#include "support/ViewTest.h"

namespace velkit {
namespace {

class BaseTutorialMaskTest : public ViewTest {
protected:
    BaseTutorialMaskTest() {
        auto& container = ui::Box(*Screen, "Container").Stretch();
        Mask = container.Add<BaseTutorialMask>();
        Mask->Container = container;
        Mask->BackgroundSoftMaskTrasform = ui::Box(container, "Hole");
        Mask->BackgroundSoftMaskFrameTransform = ui::Box(*Mask->BackgroundSoftMaskTrasform, "Frame").Size(360);
        Mask->HandsContainer = ui::Box(container, "Hands");
        Mask->ArrowContainer = ui::Box(container, "Pointer");
        Mask->Arrow = ui::Box(*Mask->ArrowContainer, "Arrow").Size(240);
        Mask->Initialize();
    }

    /// The hole closes in over half a second, and then the arrow shows and starts to swing.
    void PointWithArrow() {
        Mask->ShowTutorialWithArrow({0, 300}, {200, 0}, Vec3(1.2f), 0.5f);
        Until([this] { return Mask->Arrow->IsActive(); }, "the arrow to show");
    }

    float ArrowX() const { return Mask->Arrow->AnchoredPosition().x; }

    Ref<BaseTutorialMask> Mask;
};

TEST_F(BaseTutorialMaskTest, TheArrowSwingsToEitherSideOfWhereItStoodAndStaysWhereItIsStopped) {
    constexpr float Swing = BaseTutorialMask::ArrowSwingSeconds;
    PointWithArrow();
    EXPECT_TRUE(Mask->Arrow->IsActive());
    // Out to one side over a swing, then across to the other, and back.
    Wait(Swing / 2);
    EXPECT_NEAR(ArrowX(), 10, 3);
    Wait(Swing / 2);
    EXPECT_NEAR(ArrowX(), 20, 0.5f);
    Wait(Swing);
    EXPECT_NEAR(ArrowX(), -20, 0.5f);
    Wait(Swing / 4);

    Mask->HideTutorial();
    const float stoppedAt = ArrowX();
    EXPECT_GT(stoppedAt, -19);
    EXPECT_LT(stoppedAt, -5);
    EXPECT_FALSE(Mask->Arrow->IsActive());
    Wait(2 * Swing);
    EXPECT_EQ(ArrowX(), stoppedAt);

    // The next tutorial measures its swing from there.
    PointWithArrow();
    Wait(Swing);
    EXPECT_NEAR(ArrowX(), stoppedAt + 20, 0.5f);
    Wait(Swing);
    EXPECT_NEAR(ArrowX(), stoppedAt - 20, 0.5f);
}

} // namespace
} // namespace velkit
