#pragma once

#include "Velkit/UI/BaseResourceView.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

namespace velkit {

struct GameFloaterViewRefs : BaseResourceViewRefs {
    Ref<AdaptiveText> Floater;
    Ref<ui::Node> FloaterContainer;
    /// Covers the toast while it waits to be read, and lets taps through otherwise.
    Ref<ui::Button> Dismiss;
};

/// A short text that rises, fades and closes itself. Its model is a `FloaterData`.
class GameFloaterView : public BaseResourceView<GameFloaterViewRefs> {
public:
    void Show(const std::any& model) override;

    /// How far the toast rises, in world units, and how long that takes.
    static constexpr float Rise = 0.5f;
    static constexpr float RiseSeconds = 1;
    static constexpr float FadeSeconds = 0.25f;

private:
    void Initialize() override;
    void Float(Vec3 start, float rise, float readSeconds);
    void FadeAway();
    void Dismiss();

    Vec2 _defaultPosition{};
    tween::Sequence _floaterSequence;
};

} // namespace velkit
