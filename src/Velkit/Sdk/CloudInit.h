#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Starts the cloud app, which the document store, remote configuration and callable functions need.
/// Its options stand in assets/config/CloudApp.json.
class CloudInit {
public:
    /// Checks the platform's dependencies, mends them if need be, and creates the app.
    static void InitializeCloud();
    static void InitializeApp();

    /// True once the app exists; faulted when it could not be started.
    static Future<bool> InitializationTask();
    static bool IsInitialized();
};

} // namespace velkit
