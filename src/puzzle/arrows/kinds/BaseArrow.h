#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "puzzle/arrows/body/Arrow.h"
#include "puzzle/arrows/kinds/IArrowBehaviour.h"
#include "puzzle/contracts/IBaseArrow.h"

namespace puzzle {

class IArrowHandler;
class IArrowPool;

/// One arrow of a level: the rules of its kind, over one body or several. Its bodies have consecutive ids, and every
/// by-id operation takes any of them; an id that is none of them stands for the first body.
class BaseArrow : public Component, public IBaseArrow {
public:
    using ErasedCallback = std::function<void(BaseArrow&)>;

    /// The parts that the template gives every kind.
    void SetParts(Node& arrowContainer, SoundType exitSound, SoundType wrongMoveSound);

    /// Builds the bodies with ids from `nextArrowId` on, and returns how many there are.
    int Initialize(const ArrowLevelData& arrowLevelData, int columns, int rows, int nextArrowId,
                   IArrowHandler& arrowHandler, IArrowPool& arrowPool);
    /// Gives the bodies back and forgets the level. The pool calls it.
    virtual void Reset(IArrowPool& arrowPool);

    /// The record it was built from, with what its mechanic counts (a golden arrow's coins, a bomb's moves).
    const ArrowLevelData& LevelData() const { return _ArrowLevelData; }

    /// Cleared once a booster has claimed the arrow; no other then applies.
    bool IsInteractable = false;

    // Bodies
    const std::vector<Ref<Arrow>>& Bodies() const { return _Arrows; }
    std::vector<int> GetArrowIds() const;
    int GetArrowCount() const { return static_cast<int>(_Arrows.size()); }
    bool HasArrow(int arrowId) const { return FindBody(arrowId) != nullptr; }
    Arrow* FindBody(int arrowId) const;
    Vec3 GetHeadPosition(int arrowId) const { return Body(arrowId).GetHeadPosition(); }
    Vec3 GetArrowTailPosition(int arrowId) const { return Body(arrowId).GetTailPosition(); }
    Vec3 GetParticleStrikePosition(int arrowId) const { return Body(arrowId).GetStrikePosition(); }
    virtual Vec3 GetPropPosition(int arrowId) const { return GetParticleStrikePosition(arrowId); }
    ArrowDirection GetArrowDirection(int arrowId) const { return Body(arrowId).ArrowDirection(); }

    // Moving. All bodies leave together or bump together.
    void SpawnArrow();
    /// One frame of motion. The arrow may be back in its pool afterwards.
    virtual void MoveArrow() = 0;
    bool CanExit();
    /// Whether it is marked by a bump, and now free to leave.
    bool CanAutoExit();
    bool IsOnBoard() const;
    bool IsMoving() const;
    /// Leaves if it can, and never bumps.
    virtual bool TryExitingArrow(int arrowId);
    /// Leaves and answers true, or bumps. The bump costs a star unless the arrow is still marked by an earlier one.
    virtual bool ExitArrow(int arrowId);
    void ArrowGotHit(int arrowId);

    // Boosters
    virtual bool CanApplyBooster(BoosterType boosterType);
    /// The bodies that a booster's particles fly to.
    virtual std::vector<int> GetArrowIdsForBooster(BoosterType boosterType) { return GetArrowIds(); }
    virtual void ShowHint(int arrowId) { Body(arrowId).ShowHint(); }
    virtual void ApplyWand(int arrowId) { Body(arrowId).ApplyWand(); }
    void ShowEraserFeedback();
    int GetEraserCount() const { return 1; }
    /// One stroke for each eraser. `ApplyEraser` is then called once for each, and completes once in all.
    std::vector<ArrowErasingData> GetArrowErasingData() override;
    virtual void ApplyEraser(int arrowId, ErasedCallback onComplete) = 0;

    // Behaviours
    virtual bool CanApplyBehaviour(ArrowBehaviour type) const { return false; }
    virtual bool CanConvertToAshes() const { return false; }
    virtual void SwitchArrowType(IArrowPool& arrowPool, ArrowType arrowType) = 0;
    virtual void EraseWithParticleEffect(Action onComplete) {}

    template <class T> T* FindBehaviour() const {
        for (const auto& behaviour : ArrowBehaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.Get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Adds a behaviour component, which lasts until the arrow returns to its pool.
    template <class T> T& AddBehaviour() {
        T& behaviour = GetNode().AddChild("Behaviour").template Add<T>();
        ArrowBehaviours.emplace_back(behaviour);
        return behaviour;
    }

    void ApplyTheme();
    void ApplyColorPalette();

    // IBaseArrow
    ArrowBehaviour BehaviourType() const override { return _behaviourType; }
    void SetBehaviourType(ArrowBehaviour behaviourType) override { _behaviourType = behaviourType; }
    void ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) override;
    void ArrowBackToInitialPosition() override;
    void ArrowMovementCompleted(int arrowId, bool exitSuccess) override;
    void ArrowMovementObstructed(int arrowId) override;
    void ArrowExited(int arrowId, ArrowDirection arrowDirection) override;
    void ArrowSpawnComplete(int arrowId) override;
    void WrongMoveDone() override;
    Vec3 GetExitTargetPosition(const Arrow& arrow, ArrowDirection arrowDirection) override;
    Vec3 GetHitPosition(Vec3 headPosition, ArrowDirection arrowDirection, int arrowId) override;
    bool IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    std::vector<Vec3> GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    ArrowTurnQueue GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    std::vector<int> GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) override;
    void PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) override;
    void ActiveGridPath(bool active) override;
    SoundType GetSoundType(ArrowSoundTypes arrowSoundType) const override;
    ParticleSystem& GetSparkParticle() override;
    void ReturnSparkParticle(ParticleSystem& sparkParticle) override;
    bool CanApplyComboTexture() const override { return false; }
    bool CanApplyHitColor() const override { return false; }
    bool CanRevertHitToNormalColor() const override { return true; }
    bool CanRevertWrongMoveColor() const override { return true; }
    bool WrongMoveBlinkOnce() const override { return false; }

protected:
    /// Fills `_Arrows`.
    virtual void InitArrow(int nextArrowId, IArrowPool& arrowPool) = 0;
    virtual ArrowProps GetProps(int arrowId, int arrowIndex) { return {}; }
    virtual void UpdateTrailPosition() {}
    virtual void EnableParticles() {}

    /// Takes a body from the pool and sets it up as this arrow's.
    Arrow& GetBasicArrow(int arrowId, int arrowIndex, const ArrowLevelData& arrowLevelData, IArrowPool& arrowPool,
                         ArrowType arrowType);
    Arrow& Body(int arrowId) const;
    /// The behaviour that answers where one answer is needed, or null.
    const IArrowBehaviour* LastBehaviour() const;

    std::vector<Ref<Arrow>> _Arrows;
    /// Null while the arrow lies in its pool.
    Ref<IArrowHandler> _ArrowHandler;
    const ArrowConfigs* _ArrowConfigs = nullptr;
    ArrowLevelData _ArrowLevelData;
    /// From the start of a move that is not a bump, until it completes.
    bool isValidMove = false;

private:
    template <class Test> bool AllBodies(Test test) const {
        return std::all_of(_Arrows.begin(), _Arrows.end(),
                           [&](const Ref<Arrow>& body) { return std::invoke(test, *body); });
    }
    bool AreAllPathsClear();

    Ref<Node> _arrowContainer;
    SoundType _exitSound = SoundType::Move;
    SoundType _wrongMoveSound = SoundType::WrongMove;
    int _Columns = 0;
    int _Rows = 0;
    std::vector<Ref<IArrowBehaviour>> ArrowBehaviours;
    ArrowBehaviour _behaviourType = ArrowBehaviour::None;
};

} // namespace puzzle
