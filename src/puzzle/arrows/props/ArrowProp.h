#pragma once

#include "engine/tween/Tween.h"
#include "puzzle/arrows/props/IArrowProp.h"

namespace puzzle {

/// A prop that pops in and out. It scales its own node, and the body places that node's parent.
class ArrowProp : public Component, public IArrowProp {
public:
    virtual ArrowPropType PropType() const = 0;
    /// Leaves the prop shown at size zero, ready to pop in. The configuration must outlive the prop.
    virtual void Initialize(const ArrowPropsConfigSO& propsConfig);
    virtual void UpdateProp() {}

    const ArrowPropConfig* Config() const override { return _config; }
    Node* Parent() const override { return GetNode().Parent(); }
    void SetActive(bool active) override { GetNode().SetActive(active); }
    void OnArrowStateChanged(ArrowState state, Color color) override {}
    void AnimateIn(bool snapToState) override;
    void AnimateOut(bool snapToState) override;

private:
    const ArrowPropsConfigSO* _arrowPropsConfig = nullptr;
    const ArrowPropConfig* _config = nullptr;
    Tween _animationTween;
};

/// A prop that shows a record.
template <class T> class ArrowDataProp : public ArrowProp {
public:
    using ArrowProp::Initialize;

    virtual void Initialize(const ArrowPropsConfigSO& propsConfig, const T& data) {
        _Data = data;
        Initialize(propsConfig);
    }

    virtual void UpdateData(const T& data, Action onDataUpdated) {
        _Data = data;
        _OnDataUpdated = std::move(onDataUpdated);
    }

    const T& Data() const { return _Data; }

protected:
    T _Data{};
    Action _OnDataUpdated;
};

} // namespace puzzle
