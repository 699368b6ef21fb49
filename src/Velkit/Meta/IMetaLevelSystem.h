#pragma once

namespace velkit {

/// What the star modes ask the meta when a level is won.
class IMetaLevelSystem {
public:
    virtual ~IMetaLevelSystem() = default;

    /// Whether the level's stars are recorded.
    virtual bool CanSaveProgress() const = 0;
    /// Whether the win moves the player on, rather than back to a level that lacks stars.
    virtual bool CanMoveToNextLevel() const = 0;
};

} // namespace velkit
