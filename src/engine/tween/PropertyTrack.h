#pragma once

#include "engine/tween/Property.h"
#include "engine/tween/Track.h"

namespace engine::tween {

/// A tween of one property. Its kinds differ in the way they take from the start value.
class PropertyTrack : public Track {
public:
    PropertyTrack(Property property, float seconds);

    void SetFrom(const Value& start) override;
    void SetRelative() override { _relative = true; }

protected:
    /// Called at the first update.
    virtual void Plan(const Value& start) = 0;
    /// The value at `progress`, which is not yet eased.
    virtual Value At(double progress) const = 0;

    bool IsRelative() const { return _relative; }

private:
    double CycleLength() const override { return _seconds; }
    void Begin() override;
    void Show(double progress, int loop, Calls calls) override;
    void Release(bool) override { _property.reset(); }

    /// Shared with a write in progress, which may kill this tween.
    std::shared_ptr<const Property> _property;
    std::optional<Value> _from;
    double _seconds;
    bool _relative = false;
};

template <class Kind, class... Arguments> Tween Start(Arguments&&... arguments) {
    return Tween(Launch(std::make_shared<Kind>(std::forward<Arguments>(arguments)...)));
}

} // namespace engine::tween
