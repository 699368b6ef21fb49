#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "support/EngineTest.h"

/// A white screen of 200 by 200 pixels, seen by a camera for which a unit is a pixel and the origin the bottom left.
class StageTest : public EngineTest {
protected:
    StageTest() {
        engine::Engine::Current().SetScreenSize({200, 200});
        View.GetNode().SetPosition({100, 100, -500});
        View.SetOrthographicSize(100);
        View.SetBackground(engine::colors::White);
    }

    template <class T, class... Arguments> static T& Place(engine::Vec3 position, Arguments&&... arguments) {
        engine::Node& node = engine::Node::Root().AddChild("Thing");
        node.SetPosition(position);
        return node.Add<T>(std::forward<Arguments>(arguments)...);
    }

    /// A renderer that draws whatever the test says.
    struct Sketch : engine::Renderer {
        explicit Sketch(std::function<void(engine::DrawList&)> draw, bool drawsDescendants = false)
            : Steps(std::move(draw)), IsGroup(drawsDescendants) {}
        void Draw(engine::DrawList& list) override { Steps(list); }
        bool DrawsDescendants() const override { return IsGroup; }

        std::function<void(engine::DrawList&)> Steps;
        bool IsGroup;
    };

    static constexpr engine::Color Red{1, 0, 0, 1};
    static constexpr engine::Color Green{0, 1, 0, 1};
    static constexpr engine::Color Blue{0, 0, 1, 1};

    engine::Camera& View = Place<engine::Camera>({});
};
