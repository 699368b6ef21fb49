#pragma once

#include "Velkit/UI/BaseUIView.h"

namespace velkit {

struct BaseResourceViewRefs : BaseUIViewRefs {};

/// A panel that lives inside another view, which shows and hides it. Make one with `AddView`.
template <std::derived_from<BaseResourceViewRefs> T> class BaseResourceView : public BaseUIView<T> {};

} // namespace velkit
