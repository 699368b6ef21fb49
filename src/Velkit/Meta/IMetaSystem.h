#pragma once

#include "Velkit/Kit.h"

#include <deque>

namespace velkit {

class BaseMeta;
class IMetaUpgrade;
class IMetaUpgradeView;
class IMetaView;
struct MetaWorldData;

/// The progression that the home page shows.
class IMetaSystem {
public:
    virtual ~IMetaSystem() = default;

    /// The variant in use.
    virtual BaseMeta& Meta() = 0;
    /// Whether an animation of the meta waits to be played at home.
    virtual bool CanUpdateMeta() const = 0;
    virtual std::deque<Action> MainMenuAnimationsQueue(bool isLevelComplete) = 0;
    virtual void PlayButtonClicked() = 0;
    /// Has the variant place its container in the home page's panel.
    virtual void LoadMeta(IMetaView& metaView, bool canPlayAnim) = 0;
    virtual void UnloadMeta() = 0;

    // For the variants with worlds
    /// Grows with the meta currency in hand.
    virtual float MetaUpgradeSpeed() const = 0;
    virtual bool AllWorldsUnlocked() const = 0;
    virtual int GetMetaInProgress() const = 0;
    virtual void UpdateMeta() = 0;
    virtual void StartMetaUpdate() = 0;
    virtual void EndMetaUpdate() = 0;
    virtual void AddSpecialMeta(std::string_view name) = 0;
    /// For -1, or an index past the list, the world in progress.
    virtual MetaWorldData GetMetaDataAtIndex(int index) const = 0;
    virtual std::vector<MetaWorldData> GetWorldDataList() const = 0;
    virtual IMetaUpgrade& GetMetaUpgradeSystem(IMetaUpgradeView* view) = 0;
    /// White when there are no worlds.
    virtual Color MetaBgColor(int index) const = 0;
};

} // namespace velkit
