#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelRemoteData.h"
#include "Velkit/Remote/RemoteTopic.h"

#include <string>
#include <string_view>
#include <utility>

namespace velkit {

/// A level mode's settings, as far as they are the same for every mode.
class BaseLevelModeData {
public:
    virtual ~BaseLevelModeData() = default;

    /// `onUpdate` runs after each remote payload.
    virtual void PreInitialize(Action onUpdate) = 0;
    virtual BaseLevelRemoteData& Data() = 0;
    virtual const BaseLevelRemoteData& Data() const = 0;
};

/// A mode's settings: config/LevelModeData.json, the mode's own file over that, and remote payloads over both.
template <class Record> class LevelModeData final : public BaseLevelModeData {
public:
    LevelModeData(std::string_view configName, std::string logPrefix) : _logPrefix(std::move(logPrefix)) {
        LoadConfig("LevelModeData", *_remoteData);
        LoadConfig(configName, *_remoteData);
        _remoteData->Validate();
    }

    void PreInitialize(Action onUpdate) override {
        _remoteData.Register(*_remoteData, [this, onUpdate](const Record&) {
            onUpdate();
            Log::Info("{}{}", _logPrefix, _remoteData.Payload().Dump());
        });
    }

    Record& Data() override { return *_remoteData; }
    const Record& Data() const override { return *_remoteData; }

private:
    RemoteTopic<Record> _remoteData{"Level_System"};
    std::string _logPrefix;
};

} // namespace velkit
