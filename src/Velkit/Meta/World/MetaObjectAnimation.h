#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tween.h"

namespace velkit {

/// How one object of a world moves: it drops in, wobbles while it is being paid for, pops when it is built and then
/// lives quietly. The triggers "In", "Fill", "Idle", "Out" and "Completed" are played with tweens on `Body`.
class MetaObjectAnimation : public Component {
public:
    static constexpr std::string_view In = "In";
    static constexpr std::string_view Out = "Out";
    static constexpr std::string_view Fill = "Fill";
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view IdleCompleted = "Completed";

    /// Where the progress bubble starts, and where it would be once the object is paid for.
    Ref<Node> SpeechBubbleTransform;
    Ref<Node> SpeechBubbleEndTransform;
    /// What the triggers move; the animator's own object.
    Ref<Node> Body;
    /// A part that turns while the object stands built, such as a windmill's sails. May be null.
    Ref<Node> Spinner;
    /// Which bubble shape suits the place, 0 to 3.
    int Alignment = 0;

    /// Hides the body, and after a moment brings it in and calls `callback`.
    void Spawn(Action callback);
    void StartFill();
    void StopFill();
    /// The object has just been paid for.
    void Completed();
    void CompletedIdle();

    /// The last trigger played.
    std::string_view State() const { return _state; }
    void SetTrigger(std::string_view trigger);

protected:
    void OnEnable() override;

private:
    void Rest();

    bool _isFilling = false;
    bool _canPlayIdle = false;
    std::string_view _state = Idle;
    Tween _clip;
    Tween _loop;
    Tween _spin;
};

} // namespace velkit
