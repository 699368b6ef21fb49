/*
 * Checks how pooled copies are made, handed out, taken back and destroyed. MakeSpark counts the
 * copies in Made, which tells a reused copy from a new one, and Ref turns false once its component
 * is destroyed, which shows what was trimmed. Destruction is checked after a Step.
 */
#include "Velkit/ResourcePool/PoolSystem.h"
#include "support/EngineTest.h"

using namespace velkit;

namespace {

struct Spark : Component {};

class PoolTest : public EngineTest {
protected:
    int Made = 0;
    Template<Spark> MakeSpark = [this](Node& parent) -> Spark& {
        ++Made;
        return parent.AddChild("Spark").Add<Spark>();
    };
};

TEST_F(PoolTest, ReusesCopiesAndTrimsThoseThatWaitedLongest) {
    // Two copies are made up front, so the first two calls to Get leave Made at 2 and the third
    // raises it to 3.
    Pool<Spark> pool(Node::Root(), MakeSpark, 20, 2);
    EXPECT_EQ(Made, 2);
    const Ref<Spark> first = pool.Get();
    const Ref<Spark> second = pool.Get();
    const Ref<Spark> third = pool.Get();
    EXPECT_EQ(Made, 3);
    EXPECT_FALSE(third->GetNode().IsActive());
    // Moved away and switched on, so that Reset has to bring the copy home and switch it off
    // again.
    second->GetNode().SetParent(Node::Root());
    second->GetNode().SetActive(true);

    pool.Reset();
    Step();

    // Three copies come back but only two may stay. The first has waited longest and goes, which
    // makes the second the next one handed out.
    EXPECT_FALSE(first);
    EXPECT_FALSE(second->GetNode().IsActive());
    EXPECT_EQ(second->GetNode().Path(), "Spark/Spark");
    EXPECT_EQ(&pool.Get(), second.Get());
    pool.Destroy();
    Step();
    EXPECT_FALSE(second || third);
}

TEST_F(PoolTest, NeverHandsOutACopyTwiceOrADestroyedOne) {
    Pool<Spark> pool(Node::Root(), MakeSpark, 0, 5);
    Spark& spark = pool.Get();
    pool.RemoveLast();
    // Nothing is handed out any more, and the Add below returns a copy that already waits. Neither
    // may enter it twice, or two later calls to Get would share one copy.
    pool.RemoveLast();
    pool.Add(spark);
    EXPECT_EQ(pool.WaitingCount(), 1);

    spark.GetNode().Destroy();
    EXPECT_NE(&pool.Get(), &spark);
}

TEST_F(PoolTest, TheSystemMakesAPoolOnFirstUse) {
    PoolSystem pools;
    const Ref<Spark> spark = pools.GetFromPool(PoolKey::None, MakeSpark);
    pools.AddToPool(PoolKey::None, MakeSpark, *spark);
    EXPECT_EQ(&pools.GetFromPool(PoolKey::None, MakeSpark), spark.Get());

    pools.DestroyPool(PoolKey::None);
    Step();
    EXPECT_FALSE(spark);
}

} // namespace
