#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Localization/LocalizedTextKeys.h"

#include <functional>
#include <string>

namespace velkit {

NAMED_ENUM(LifeDeductionReason, Restart, Home);

/// Answers the buttons of the popup that warns of losing a life.
class ILifeDeductionHandler {
public:
    virtual ~ILifeDeductionHandler() = default;

    /// Tells `callback` whether a warning is still to be shown, and leaves the level if none is.
    virtual void OnClickHome(const std::function<void(bool canShowWarnings)>& callback) = 0;
    virtual void OnClickResume() = 0;
    /// The same for a restart, which also needs a life.
    virtual void OnClickReplay(const std::function<void(bool canShowWarnings, bool canPlay)>& callback) = 0;
    virtual bool CanDeductLife() const = 0;
};

/// The model of that popup.
struct LifeDeductionContext {
    LifeDeductionReason liveDeductionOn = LifeDeductionReason::Restart;
    std::string HeaderTitle;
    Ref<ILifeDeductionHandler> handler;
    LocalizedTextKeys HeaderLocalizedKey{};
};

} // namespace velkit
