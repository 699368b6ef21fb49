#pragma once

#include "puzzle/arrows/kinds/BasicArrow.h"
#include "puzzle/contracts/IArrowStateSubscription.h"

namespace puzzle {

class ArrowPropsConfigSO;
class BombProp;

/// An arrow that must leave before its counter runs out. Every other arrow that is tapped out takes one off.
class BombArrow final : public BasicArrow, public IArrowStateSubscription {
public:
    void SetBombProp(BombProp& bombProp, const ArrowPropsConfigSO& propsConfig);

    ArrowMechanicType MechanicType() const override { return ArrowMechanicType::Bomb; }
    int MovesLeft() const;
    /// Whether the next arrow to leave sets it off.
    bool IsGoingToBlast() const;
    bool IsVisibleInCameraView() const;
    Vec3 GetPropPosition(int arrowId) const override;

    void Reset(IArrowPool& arrowPool) override;
    void ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) override;
    void ArrowMovementCompleted(int arrowId, bool exitSuccess) override;

    void OnArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus) override;
    void OnArrowExited(int arrowId) override;
    void OnInputStarted(bool isSuccessful) override;
    void OnRevived(ReviveType reviveType, int reward) override;

private:
    void InitArrow(int nextArrowId, IArrowPool& arrowPool) override;
    ArrowProps GetProps(int arrowId, int arrowIndex) override;
    void StopCounting();
    void Blast();

    const ArrowPropsConfigSO* _propsConfig = nullptr;
    Ref<BombProp> _bombProp;
};

} // namespace puzzle
