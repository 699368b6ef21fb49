/*
 * Channel arithmetic for animated values; each result keeps the Count of the value it was copied
 * from.
 */
#include "engine/tween/Value.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

Value Value::Over(Value base) const {
    // A (5, 6) over (1, 2, 3, 4) gives (5, 6, 3, 4).
    std::copy_n(Channels.begin(), Count, base.Channels.begin());
    return base;
}

Value Value::Plus(const Value& other, double times) const {
    Value sum = *this;
    for (std::size_t i = 0; i < Channels.size(); ++i) {
        sum.Channels[i] += other.Channels[i] * times;
    }
    return sum;
}

Value Value::Mix(Value from, const Value& to, double t) {
    for (std::size_t i = 0; i < from.Channels.size(); ++i) {
        from.Channels[i] = std::lerp(from.Channels[i], to.Channels[i], t);
    }
    return from;
}

} // namespace engine::tween
