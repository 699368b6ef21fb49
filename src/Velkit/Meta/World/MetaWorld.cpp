/*
 * Runs one diorama: payments go into its objects strictly in list order, and their animations
 * follow. Initialize sets each object's state from the saved counters and must come first, because
 * UpdateMeta calls back through the handler it stores. UpdateMeta then pays one step into the
 * first unpaid object and returns a state that tells the caller how to move its counters on.
 * StartMetaUpdate and EndMetaUpdate work on the index that those two leave behind.
 */
#include "Velkit/Meta/World/MetaWorld.h"

#include "Velkit/Meta/World/IMetaWorld.h"
#include "Velkit/Meta/World/MetaObjectAnimation.h"
#include "Velkit/Meta/World/MetaProgressBubble.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float SwayDegrees = 10;
constexpr float SwayPauseSeconds = 0.5f;
constexpr float SwayOutSeconds = 4.5f;
constexpr int SwayRepeats = 500;
constexpr double HopIntervalSeconds = 0.3;

} // namespace

// A plain mean, whatever each object costs: objects at 1, 0.5 and 0 give 0.5. A world without
// objects counts as finished, which also avoids dividing by zero.
float MetaWorld::Progress() const {
    if (Objects.empty()) {
        return 1;
    }
    float sum = 0;
    for (const MetaObject& object : Objects) {
        sum += object.Progress;
    }
    return sum / static_cast<float>(Objects.size());
}

int MetaWorld::Remaining() const {
    int sum = 0;
    for (const MetaObject& object : Objects) {
        sum += object.Remaining;
    }
    return sum;
}

// The pointer leads into Objects, so it holds only until the vector is resized.
MetaObject* MetaWorld::NextObject() {
    const auto next = std::ranges::find_if(Objects, [](const MetaObject& object) { return object.Remaining > 0; });
    return next == Objects.end() ? nullptr : &*next;
}

MetaObject* MetaWorld::LastObject() {
    return _lastObject >= 0 && _lastObject < std::ssize(Objects) ? &Objects[_lastObject] : nullptr;
}

void MetaWorld::Initialize(IMetaWorld& metaWorld) {
    _metaWorldHandler = &metaWorld;
    const int objectId = metaWorld.GetObjectId();
    for (int i = 0; i < std::ssize(Objects); ++i) {
        MetaObjectState state = MetaObjectState::Inactive;
        // With object 2 in progress out of five, 0 and 1 are complete, 2 is in progress, and 3 and
        // 4 stay inactive. Once all worlds are unlocked the index no longer matters and everything
        // is complete.
        if (i < objectId || metaWorld.AllWorldsUnlocked()) {
            state = MetaObjectState::Complete;
        } else if (i == objectId) {
            state = MetaObjectState::Inprogress;
        }
        Objects[i].Init(state, metaWorld.GetProgress());
    }
    MetaObject* next = NextObject();
    if (next) {
        next->Activate(false);
    }
    _lastObject = next ? static_cast<int>(next - Objects.data()) : -1;
    _metaWorldState = next ? MetaWorldState::Incomplete : MetaWorldState::WorldComplete;
}

void MetaWorld::Reset() {
    _idleSequence.Kill();
    _idleSequence = {};
    // At -1, StartMetaUpdate and EndMetaUpdate do nothing until Initialize or UpdateMeta picks an
    // object again.
    _lastObject = -1;
}

void MetaWorld::StartMetaUpdate() {
    if (MetaObject* object = LastObject()) {
        object->MetaObjectAnimation->StartFill();
    }
}

void MetaWorld::EndMetaUpdate() {
    if (MetaObject* object = LastObject()) {
        object->MetaObjectAnimation->StopFill();
    }
}

MetaWorldState MetaWorld::UpdateMeta(int progress, int currencyObj) {
    MetaObject* object = NextObject();
    if (!object) {
        return _metaWorldState = MetaWorldState::WorldComplete;
    }
    _lastObject = static_cast<int>(object - Objects.data());
    object->Activate(false);
    const Vec3 target = object->MetaObjectAnimation->Body->Position();

    // Clamped so that an overpaid step cannot go negative: 3 left and 5 paid gives 0.
    object->Remaining = std::max(object->Remaining - progress, 0);
    object->UpdateProgress();

    // NextObject skips whatever has nothing remaining, so its answer changes exactly when this
    // step has paid off the object.
    if (NextObject() != object) {
        // What was paid beyond its price is not carried over to the next object.
        object->MetaObjectAnimation->Completed();
        _metaWorldHandler->PlayConfettiParticle(object->MetaObjectAnimation->SpeechBubbleEndTransform->Position());
        MetaObject* next = NextObject();
        _lastObject = next ? static_cast<int>(next - Objects.data()) : -1;
        if (next) {
            next->Activate(true, [this] {
                tween::DelayedCall(*this, NextObjectSeconds, [this] { _metaWorldHandler->EnableMetaUpdate(); });
            });
            _metaWorldState = MetaWorldState::ObjectComplete;
        } else {
            PlayWorldCompleteAnimation();
            _metaWorldState = MetaWorldState::WorldComplete;
        }
    } else {
        _metaWorldHandler->PlayMetaCurrencyAnim(currencyObj, target, {});
        _metaWorldState = MetaWorldState::Incomplete;
    }
    return _metaWorldState;
}

void MetaWorld::ShowSpeechBubble(MetaProgressBubble& metaProgressBubble) {
    if (MetaObject* next = NextObject()) {
        const MetaObjectAnimation& animation = *next->MetaObjectAnimation;
        metaProgressBubble.Show(next->Progress, *animation.SpeechBubbleTransform,
                                animation.SpeechBubbleEndTransform.Get(), animation.Alignment);
    }
}

void MetaWorld::StartIdleAnimation() {
    const float direction = Rng().Range(0, 2) == 1 ? 1.0f : -1.0f;
    _idleSequence.Kill();
    Node& table = Turntable ? *Turntable : GetNode();
    // From an angle of 0, the table turns 10 degrees to one side in 4.5 seconds, then 20 degrees
    // across in 9, so the speed stays at about 2.2 degrees a second. The yoyo repeats just the
    // second leg; 500 of them last about 75 minutes.
    _idleSequence =
        tween::Sequence(*this)
            .AppendInterval(SwayPauseSeconds)
            .Append(tween::LocalRotate(table, {0, SwayDegrees * direction, 0}, SwayOutSeconds).Ease(Ease::Linear))
            .Append(tween::LocalRotate(table, {0, -SwayDegrees * direction, 0}, 2 * SwayOutSeconds)
                        .Ease(Ease::Linear)
                        .Loops(SwayRepeats, LoopType::Yoyo));
}

void MetaWorld::PlayMetaObjectsIdleAnimations() {
    StartIdleAnimation();
    for (MetaObject& object : Objects) {
        // With nothing remaining anywhere NextObject returns null, so a later UpdateMeta reports
        // the world complete at once.
        object.Remaining = 0;
        object.Activate(false);
        object.UnlockItem();
        object.MetaObjectAnimation->CompletedIdle();
    }
    _metaWorldState = MetaWorldState::WorldComplete;
}

// All bodies are hidden before the routine starts, so that each appears only at its own turn. At
// 0.3 seconds apart, the fifth object follows the first by 1.2 seconds.
void MetaWorld::PlayWorldCompleteAnimation() {
    for (MetaObject& object : Objects) {
        object.MetaObjectAnimation->Body->SetActive(false);
    }
    StartRoutine(HopInTurn());
}

Routine MetaWorld::HopInTurn() {
    for (MetaObject& object : Objects) {
        object.MetaObjectAnimation->Body->SetActive(true);
        object.MetaObjectAnimation->SetTrigger(MetaObjectAnimation::Out);
        co_await RealSeconds(HopIntervalSeconds);
    }
}

} // namespace velkit
