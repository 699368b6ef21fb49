#pragma once

#include "Velkit/UI/BaseResourceView.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/tween/Sequence.h"

namespace velkit {

struct GameFloaterViewRefs : BaseResourceViewRefs {
    Ref<AdaptiveText> Floater;
    Ref<ui::Node> FloaterContainer;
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
    void Float(Vec3 start, float rise);
    void Dismiss();

    Vec2 _defaultPosition{};
    tween::Sequence _floaterSequence;
};

} // namespace velkit
