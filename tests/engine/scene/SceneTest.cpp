/*
 * Drives nodes, routines and scenes frame by frame with Step and compares the outcome. Hook order
 * is told by a Probe, which writes into the fixture's Heard; Take reads that trace and empties it.
 * The transform tests compare world values with figures worked by hand or, bit for bit, with
 * values computed another way. The last test holds an asynchronous load and then lets it go.
 */
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <cstring>
#include <glm/gtc/quaternion.hpp>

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
        // Comes after the name, so that whatever the action adds follows "update". The first test
        // leaves the action unset, so Invoke has to accept an empty one.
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
    // Leaves the trace empty, so that the next expectation sees just the hooks since this call.
    Trace Take() { return std::exchange(Heard, {}); }

    Trace Heard;
};

TEST_F(SceneTest, HooksWaitForTheTemplateAndFollowTheParent) {
    Node& parent = Node::Root().BuildChild("Parent", [&](Node& node) {
        node.AddChild("Child").Add<Probe>(Heard);
        // Added after the Probe yet expected first: OnCreate has to wait until the whole template
        // has run.
        Heard.push_back("built");
    });
    Step();
    EXPECT_THAT(Take(), ElementsAre("built", "create", "enable", "start", "update", "late"));

    parent.SetActive(false);
    // A frame while inactive, which must add neither "update" nor "late". On return OnEnable runs
    // again, but OnCreate and OnStart do not.
    Step();
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update", "late"));
}

TEST_F(SceneTest, ANodeMayDestroyItsOwnParentFromAHook) {
    Node& parent = Node::Root().AddChild("Parent");
    const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>(Heard);
    probe->DuringUpdate = [&] {
        // Disabling takes effect at once, so no "late" follows, while the destruction itself
        // waits: the path can still be read below, and "destroy" is heard after it.
        probe->GetNode().Destroy();
        parent.Destroy();
        Heard.push_back(probe->GetNode().Path());
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "start", "update", "disable", "Parent/Child", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_EQ(Node::Root().ChildCount(), 0);
}

// The count goes up in the loop header, thus when a wait ends and not at the start: three
// resumptions make 3. The int is held by reference across the waits and has to outlive the
// routine.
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
    // Off and on with no frame between: the routine is still not resumed, so the count stays at 3
    // through three more frames.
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
    // Scaled by 2 this is (0, 0, 2), turned by 90 degrees (2, 0, 0), and moved by the table's 10
    // it is (12, 0, 0).
    cup.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Approximately(cup.Position(), {12, 0, 0})) << "a turn about y takes +z to +x";

    Node& shelf = Node::Root().AddChild("Shelf");
    shelf.SetLocalEuler({30, 10, 200});
    shelf.SetLocalScale(4);
    // To keep a world scale of 2 under a shelf of 4, the cup needs a local scale of 0.5. The
    // shelf's own angles must read back as set, 200 and not the equivalent -160.
    cup.SetParent(shelf);
    EXPECT_LT(glm::distance(cup.Position(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(cup.Forward(), axis::Right), 1e-4f);
    EXPECT_LT(glm::distance(shelf.LocalEuler(), Vec3(30, 10, 200)), 1e-2f);
    EXPECT_EQ(cup.WorldScale(), Vec3(2));
    EXPECT_THROW(shelf.SetParent(cup), ArgumentError);
}

struct Pose {
    Vec3 Position;
    Vec3 Euler;
    Vec3 Scale;
};

void SetPose(Node& node, const Pose& pose) {
    node.SetLocalPosition(pose.Position);
    node.SetLocalEuler(pose.Euler);
    node.SetLocalScale(pose.Scale);
}

/// Byte for byte, so that a zero of the wrong sign shows.
template <class T> bool HaveSameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST_F(SceneTest, TransformsKeptBetweenChangesAreTheOnesBuiltAfresh) {
    std::array<Pose, 3> poses{{
        {{1, 2, 3}, {10, 20, 30}, Vec3(2)},
        {{5, 5, 5}, {0, 90, 0}, {1, 0, 1}},
        {{0, 0, 1}, {5, 0, 0}, Vec3(1)},
    }};
    // Reads poses when called, not when defined, so a later call builds the chain from the poses
    // as changed by then. Each node is the child of the one before.
    const auto build = [&](const std::string& name) {
        std::array<Node*, 3> chain{};
        Node* parent = &Node::Root();
        for (size_t i = 0; i < chain.size(); ++i) {
            chain[i] = parent = &parent->AddChild(name);
            SetPose(*parent, poses[i]);
        }
        return chain;
    };
    const auto kept = build("Kept");
    // Each change comes after the rotations were read, and the matrices too or not, so that it finds them kept.
    const struct {
        size_t Node;
        // The third change differs from the second in nothing but the sign of a zero in the scale,
        // which a comparison with == would take for no change.
        Pose To;
        bool ReadsMatrices;
    } changes[] = {
        {0, {{1, 2, 3}, {40, 0, 0}, Vec3(2)}, false},      {1, {{0, 1, 0}, {0, 90, 0}, {1, 0, 1}}, true},
        {1, {{0, 1, 0}, {0, 90, 0}, {1, -0.0f, 1}}, true}, {0, {{1, 2, 3}, {40, 0, 0}, Vec3(3)}, true},
        {2, {{0, 0, 2}, {5, 60, 0}, Vec3(1)}, true},
    };
    for (const auto& change : changes) {
        for (const Node* node : kept) {
            node->Rotation();
            if (change.ReadsMatrices) {
                node->WorldMatrix();
            }
        }
        poses.at(change.Node) = change.To;
        SetPose(*kept.at(change.Node), change.To);
        const auto fresh = build("Fresh");
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_TRUE(HaveSameBits(kept[i]->Rotation(), fresh[i]->Rotation())) << &change - changes << ", " << i;
            EXPECT_TRUE(HaveSameBits(kept[i]->WorldMatrix(), fresh[i]->WorldMatrix()))
                << &change - changes << ", " << i;
        }
        fresh[0]->Destroy();
    }
}

TEST_F(SceneTest, AWorldMatrixIsItsParentsTimesItsOwnToTheBit) {
    // Turns of whole quarters and scales below zero or of a negative zero give zeros of either sign in the matrices.
    const Pose poses[] = {
        {{1, 2, 3}, {10, 20, 30}, Vec3(2)},        {{5, -5, 5}, {0, 90, 0}, {1, -0.0f, 1}},
        {{0, 0, 1}, {180, 0, 90}, {-1, 2, 1}},     {{-0.0f, 0, 0}, {0, 270, 0}, {1, 1, -3}},
        {{7, 0, -2}, {33, 0, 0}, {0, 1, 1}},       {{-7, -1, -2}, {0, 0, 0}, Vec3(1)},
        {{1, 1, 1}, {0, 0, 0}, {-0.0f, 1, -0.0f}},
    };
    // The local matrix by hand: the rotation's three columns, each times the scale of its axis,
    // and the position as the fourth.
    const auto own = [](const Pose& pose) {
        Mat4 local = glm::mat4_cast(FromEuler(pose.Euler));
        for (int i = 0; i < 3; ++i) {
            local[i] *= pose.Scale[i];
        }
        local[3] = Vec4(pose.Position, 1);
        return local;
    };
    for (const Pose& parentPose : poses) {
        Node& parent = Node::Root().AddChild("Parent");
        SetPose(parent, parentPose);
        for (const Pose& childPose : poses) {
            Node& child = parent.AddChild("Child");
            SetPose(child, childPose);
            EXPECT_TRUE(HaveSameBits(child.WorldMatrix(), parent.WorldMatrix() * own(childPose)))
                << &parentPose - poses << ", " << &childPose - poses;
        }
        parent.Destroy();
    }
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
    // Both old scenes go, the one added beside the first as well.
    EXPECT_EQ(Node::Root().Children(), std::vector{Scenes::Find("Second")});
}

} // namespace
} // namespace engine
