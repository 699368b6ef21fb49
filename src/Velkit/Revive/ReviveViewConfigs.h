#pragma once

#include "Velkit/LevelEnd/PopupOffers.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/Revive/ReviveType.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// What the revive screen shows for one reason.
struct ReviveTypeViewConfigs {
    velkit::ReviveType ReviveType = velkit::ReviveType::OutOfStars;
    Sprite Icon;
    Vec2 ImagePosition{0, 0};
    float ImageScale = 1;
    TextData ReviveHeaderTextData;
    TextData ReviveMessageTextData;

    RECORD_FIELDS(ReviveType, Icon, ImagePosition, ImageScale, ReviveHeaderTextData, ReviveMessageTextData);
};

struct ReviveViewConfigs : PopupHeights {
    /// The life at stake gets a step of its own, rather than a place among the quit warnings.
    bool CanShowLivesWarningSeperately = false;
    std::vector<velkit::ReviveTypeViewConfigs> ReviveTypeViewConfigs;

    /// Null for a type that has no entry.
    const velkit::ReviveTypeViewConfigs* GetConfig(ReviveType reviveType) const {
        const auto found =
            std::ranges::find(ReviveTypeViewConfigs, reviveType, &velkit::ReviveTypeViewConfigs::ReviveType);
        return found == ReviveTypeViewConfigs.end() ? nullptr : &*found;
    }

    RECORD_FIELDS_WITH_BASE(PopupHeights, CanShowLivesWarningSeperately, ReviveTypeViewConfigs);
};

} // namespace velkit
