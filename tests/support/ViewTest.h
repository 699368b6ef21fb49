#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/BaseUIView.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

#include <initializer_list>

/// A test with every system made but only the presentation started: an empty canvas for widgets and views.
class ViewTest : public EngineTest {
protected:
    explicit ViewTest(engine::EngineOptions options = SimulatedOptions());

    static velkit::IUISystem& Ui() { return velkit::Systems().UISystem(); }
    static velkit::ThemeSystem& Themes() { return velkit::Systems().ThemeSystem(); }

    // With a real finger, on the node's centre.
    void Press(engine::ui::Node& node);
    void Lift(engine::ui::Node& node);
    void Tap(engine::ui::Node& node);
    /// Steps until no tween moves these any more, and fails the test when they still move after the patience.
    bool UntilStill(std::initializer_list<const engine::Object*> targets);
    /// Waits until a view has come in: its card has scaled up and its backdrop dimmed.
    bool UntilEntered(const velkit::BaseUIViewRefs& refs);

    engine::Ref<engine::ui::Canvas> Screen;
};
