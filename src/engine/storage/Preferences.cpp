/*
 * Ties one preference store and the lock on its folder to the running application, and commits the
 * store in the engine's commit phase.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/storage/DataFolderLock.h"

namespace engine {
namespace {

std::unique_ptr<DataFolderLock> LockDataFolder() {
    const EngineOptions& options = Engine::Current().Options();
    return options.DataFolder.empty() ? nullptr
                                      : std::make_unique<DataFolderLock>(options.DataFolder, options.OwnsDataFolder);
}

struct OpenPreferences final : Object {
    OpenPreferences() {
        Engine::Current().On(Phase::Commit).Subscribe(*this, [this] {
            // Read before Commit, which changes the flag, so that the signal fires on the first
            // failure and not on its repeats.
            const bool wasFailing = Store.IsFailing();
            if (!Store.Commit() && !wasFailing) {
                Stopped.Fire();
            }
        });
    }

    Signal<> Stopped;

    // Declared before `Store`: the folder is made and locked before the file is read, and unlocked
    // only after the database is closed.
    std::unique_ptr<DataFolderLock> Lock = LockDataFolder();
    PreferenceStore Store{DataFile(DataFolderLock::SaveFileName)};
};

} // namespace

PreferenceStore& Preferences() {
    return AppLocal<OpenPreferences>().Store;
}

Signal<>& SavingStopped() {
    return AppLocal<OpenPreferences>().Stopped;
}

std::string DataFile(std::string_view name) {
    const std::filesystem::path folder = Engine::Current().Options().DataFolder;
    return folder.empty() ? std::string() : (folder / name).string();
}

} // namespace engine
