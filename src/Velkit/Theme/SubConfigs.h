#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace velkit {

/// The features' own looks within one theme or season. Each is made when first asked for, so a feature declares
/// its record in its own folder and the theme need not know of it.
class SubConfigs {
public:
    template <class T, class Source> const T& Get(const Source& source) const {
        std::any& slot = _configs[typeid(T)];
        if (!slot.has_value()) {
            slot.emplace<T>(source);
        }
        return std::any_cast<const T&>(slot);
    }

private:
    mutable std::map<std::type_index, std::any> _configs;
};

} // namespace velkit
