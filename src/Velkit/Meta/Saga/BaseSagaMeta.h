#pragma once

#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaView.h"
#include "Velkit/Meta/Saga/MetaSagaButtonState.h"
#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Remote/RemoteTopic.h"

namespace velkit {

struct SagaRemoteData : BaseRemoteData {
    /// How many cells the map lists beyond the zone's last level.
    int LevelsToShowAhead = 1;

    void Validate() const {
        constexpr int MostLevelsAhead = 1000;
        Require(LevelsToShowAhead >= 1 && LevelsToShowAhead <= MostLevelsAhead, "LevelsToShowAhead is out of range");
    }

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, LevelsToShowAhead);
};

/// The base of the metas that are a map of levels. `T` is the variant's remote record.
template <std::derived_from<SagaRemoteData> T> class BaseSagaMeta : public BaseMeta {
public:
    void PreInitialize() override {
        _remoteData.Register(_defaults, [this](const T& data) {
            UpdateDataFromRemote(data);
            Log::Info("Saga Meta System {}", _remoteData.Payload().Dump());
        });
    }

    void LoadMeta(IMetaView& metaView, bool /*canPlayAnim*/) override {
        _metaViewHandler = metaView;
        metaView.SetMetaTransform(GetMetaContainer(), true);
        metaView.SetMetaButtonState(GetMetaButtonState());
    }

    void UpdateVisualsForJumptoLevel() override {
        CreateZoneLevels();
        UpdateScrollAnimationData(false);
    }

    bool GetMetaButtonState() const override { return false; }
    bool MaxLevelsPlayed() const override { return false; }
    bool CanMoveToNextLevel() const override { return true; }
    std::unique_ptr<BaseMetaAnalyticsData> GetMetaAnalyticsData() const override {
        return std::make_unique<SagaGateAnalyticsData>();
    }

    // A saga has no worlds.
    void AddSpecialMeta(std::string_view /*metaName*/) override {}
    void StartMetaUpdate() override {}
    void EndMetaUpdate() override {}
    void UpdateMeta(int /*progress*/, int /*currencyObj*/) override {}
    IMetaUpgrade& GetMetaUpgradeSystem(IMetaUpgradeView* /*view*/) override {
        throw InvalidOperationError("A saga has nothing to upgrade");
    }

    /// The map has begun the animation that follows a win.
    virtual void ScrollAnimationStarted() = 0;
    virtual void UpdateScrollAnimationData(bool /*canPlayScrollAnimation*/) {}
    virtual void UpdateLevels() = 0;
    virtual void AddLevels() = 0;
    virtual void UpdateButtonsViewData() = 0;
    virtual void CreateZoneLevels() = 0;
    virtual MetaSagaButtonState GetButtonState(int levelId) const = 0;

protected:
    /// Reads the defaults from assets/config/<configName>.json.
    explicit BaseSagaMeta(std::string_view configName) : BaseSagaMeta(LoadConfig<T>(configName)) {}
    explicit BaseSagaMeta(T defaults) : _defaults(std::move(defaults)) {
        _defaults.Validate();
        *_remoteData = _defaults;
    }

    /// The defaults, with every accepted payload over them.
    const T& Settings() const { return *_remoteData; }
    /// The values set in the game's files.
    const T& Defaults() const { return _defaults; }
    virtual void UpdateDataFromRemote(const T& /*data*/) {}

private:
    T _defaults;
    RemoteTopic<T> _remoteData{"SagaMeta_System"};
};

} // namespace velkit
