#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(Trace& trace) : Heard(trace) {}

    void OnCreate() override { Heard.push_back("create"); }
    void OnEnable() override { Heard.push_back("enable"); }
    void OnStart() override { Heard.push_back("start"); }
    void OnUpdate() override {
        Heard.push_back("update");
        Invoke(DuringUpdate);
    }
    void OnLateUpdate() override { Heard.push_back("late"); }
    void OnDisable() override { Heard.push_back("disable"); }
    void OnDestroy() override { Heard.push_back("destroy"); }

    Trace& Heard;
    Action DuringUpdate;
};

class SceneTest : public EngineTest {
protected:
    Trace Take() { return std::exchange(Heard, {}); }

    Trace Heard;
};

TEST_F(SceneTest, HooksWaitForTheTemplateAndFollowTheParent) {
    Node& parent = Node::Root().BuildChild("Parent", [&](Node& node) {
        node.AddChild("Child").Add<Probe>(Heard);
        Heard.push_back("built");
    });
    Step();
    EXPECT_THAT(Take(), ElementsAre("built", "create", "enable", "start", "update", "late"));

    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update", "late"));
}

TEST_F(SceneTest, ANodeMayDestroyItsOwnParentFromAHook) {
    Node& parent = Node::Root().AddChild("Parent");
    const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>(Heard);
    probe->DuringUpdate = [&] {
        probe->GetNode().Destroy();
        parent.Destroy();
        Heard.push_back(probe->GetNode().Path());
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "start", "update", "disable", "Parent/Child", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_EQ(Node::Root().ChildCount(), 0);
}

Routine CountFrames(int& frames) {
    for (;; ++frames) {
        co_await NextFrame();
    }
}

TEST_F(SceneTest, DeactivatingANodeStopsItsRoutinesForGood) {
    Node& node = Node::Root().AddChild("Node");
    int frames = 0;
    node.Add<Component>().StartRoutine(CountFrames(frames));
    Step(3);
    node.SetActive(false);
    node.SetActive(true);
    Step(3);
    EXPECT_EQ(frames, 3);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node& table = Node::Root().AddChild("Table");
    table.SetLocalPosition({10, 0, 0});
    table.SetLocalEuler({0, 90, 0});
    table.SetLocalScale(2);
    Node& cup = table.AddChild("Cup");
    cup.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Approximately(cup.Position(), {12, 0, 0})) << "a turn about y takes +z to +x";

    Node& shelf = Node::Root().AddChild("Shelf");
    shelf.SetLocalEuler({30, 10, 200});
    shelf.SetLocalScale(4);
    cup.SetParent(shelf);
    EXPECT_LT(glm::distance(cup.Position(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(cup.Forward(), axis::Right), 1e-4f);
    EXPECT_LT(glm::distance(shelf.LocalEuler(), Vec3(30, 10, 200)), 1e-2f);
    EXPECT_EQ(cup.WorldScale(), Vec3(2));
    EXPECT_THROW(shelf.SetParent(cup), ArgumentError);
}

TEST_F(SceneTest, AHeldSceneStopsShortAndThenReplacesTheOld) {
    for (const char* name : {"First", "Extra", "Second"}) {
        Scenes::Register(name, [](Node&) {});
    }
    Scenes::Load("First");
    Scenes::Load("Extra", SceneMode::Additive);
    const auto load = Scenes::LoadAsync("Second");
    load->AllowActivation = false;
    // Frames enough for a load that did not hold to have reached its end.
    Step(10);
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_TRUE(Scenes::Find("First") && Scenes::Find("Extra") && !Scenes::Find("Second"));

    load->AllowActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(Node::Root().Children(), std::vector{Scenes::Find("Second")});
}

} // namespace
} // namespace engine
