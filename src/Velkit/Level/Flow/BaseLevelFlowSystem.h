#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// A run of screens around a level.
class BaseLevelFlowSystem : public Object {
public:
    virtual void PreInitiateFlow() {}
    virtual void InitiateFlow() {}
    /// Whatever the flow was waiting for no longer moves it on.
    virtual void ResetFlow() { _run.Reset(); }

protected:
    static void ShowBannerAd();
    static void HideBannerAd();

    /// Owns the flow's waits and continuations.
    Scope _run;
};

} // namespace velkit
