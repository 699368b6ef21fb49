#pragma once

#include "Velkit/Meta/World/BaseMetaWorld.h"
#include "Velkit/Meta/World/MetaObject.h"
#include "engine/core/Routine.h"

namespace velkit {

class MetaProgressBubble;

/// A diorama: a ground and the objects that are bought on it, one after the other.
class MetaWorld : public BaseMetaWorld {
public:
    /// How long after the next object starts to drop in the hold goes on by itself, for a finger still down.
    static constexpr float NextObjectSeconds = 0.7f;

    Ref<Node> GroundObject;
    /// What the idle sway turns.
    Ref<Node> Turntable;
    /// In the order of buying.
    std::vector<MetaObject> Objects;

    /// The share of the whole world that is paid for, 0 to 1.
    float Progress() const;
    int Remaining() const;
    /// The first object that is still to be paid for; null when all are built.
    MetaObject* NextObject();
    MetaWorldState State() const { return _metaWorldState; }

    void Initialize(IMetaWorld& metaWorld) override;
    void LoadView() override { StartIdleAnimation(); }
    void Reset() override;
    MetaWorldState UpdateMeta(int progress, int currencyObj) override;
    void StartMetaUpdate() override;
    void EndMetaUpdate() override;

    void ShowSpeechBubble(MetaProgressBubble& metaProgressBubble);
    /// Shows the world as built, for the world list.
    void PlayMetaObjectsIdleAnimations();
    /// Each object hops in turn.
    void PlayWorldCompleteAnimation();

private:
    void StartIdleAnimation();
    Routine HopInTurn();
    MetaObject* LastObject();

    Ref<IMetaWorld> _metaWorldHandler;
    /// The index of the object being bought; -1 for none.
    int _lastObject = -1;
    Tween _idleSequence;
    MetaWorldState _metaWorldState = MetaWorldState::Incomplete;
};

} // namespace velkit
