#pragma once

#include "engine/Core.h"
#include "publisher/core/MainThreadDispatcher.h"

/// The publisher's suite: the services that every game of the publisher carries.
namespace publisher {

using namespace engine;

/// What the game tells the suite about itself.
struct TovoCoreData {
    std::string AppVersion;
};

struct TovoCoreContext {
    MainThreadDispatcher& Dispatcher;
    const TovoCoreData& CoreData;
};

/// A part of the suite, started by `TovoCore`.
class ITovoModule {
public:
    virtual ~ITovoModule() = default;

    /// Lower numbers start first.
    virtual int Priority() const { return 0; }
    virtual Routine Initialize(MainThreadDispatcher dispatcher, TovoCoreData coreData) = 0;
    /// Called once `Initialize` has finished.
    virtual void OnInitialize(const TovoCoreContext& context) {}
    /// Such a module starts only after the core has announced that it is initialised.
    virtual bool IsPostInitialize() const { return false; }
};

} // namespace publisher
